#include "ColourVision.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Plays the sample levels' scripts with the desktop game on SDL's offscreen driver (the test's
// environment selects it) and checks the screenshots they write: the boat on its marker before the
// stroke, the boat gone from it while sailing, and the outcome page at the end.
namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* At(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
    // Pixels of a kind within radius of a point (image coordinates, rows from the top).
    int CountNear(int cx, int cy, int radius, const std::function<bool(const unsigned char*)>& kind) const {
        int count = 0;
        for (int y = std::max(0, cy - radius); y < std::min(height, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x < std::min(width, cx + radius); ++x)
                count += kind(At(x, y)) ? 1 : 0;
        return count;
    }
    // Pixels of a kind inside the box of rows and columns that are mostly of another kind (a page's
    // panel, found by its colour); -1 when no such box exists.
    int CountInside(const std::function<bool(const unsigned char*)>& box,
                    const std::function<bool(const unsigned char*)>& kind) const {
        int top = height, bottom = -1, left = width, right = -1;
        for (int y = 0; y < height; ++y) {
            int inRow = 0;
            for (int x = 0; x < width; ++x)
                inRow += box(At(x, y)) ? 1 : 0;
            if (inRow > width / 3) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        for (int x = 0; x < width; ++x) {
            int inColumn = 0;
            for (int y = std::max(top, 0); y <= bottom; ++y)
                inColumn += box(At(x, y)) ? 1 : 0;
            if (bottom >= top && inColumn > (bottom - top) / 3) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (bottom < top || right < left)
            return -1;
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                count += kind(At(x, y)) ? 1 : 0;
        return count;
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3);
    if (pixels != nullptr) {
        picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
        stbi_image_free(pixels);
    }
    return picture;
}

// The boat's warm orange: its cabin roof and stripe (the start marker's yellow ring, smoothed at its
// edges, comes down to a green of about 184).
bool IsBoatOrange(const unsigned char* p) {
    return p[0] > 200 && p[1] > 90 && p[1] < 175 && p[2] < 100;
}

// The red of a ring buoy.
bool IsBuoyRed(const unsigned char* p) {
    return p[0] > 160 && p[1] < 90 && p[2] < 90;
}

// The outcome pages' warm white panel.
bool IsPanelWhite(const unsigned char* p) {
    return p[0] > 235 && p[1] > 235 && p[2] > 225;
}

// The main button's orange: x3 on the complete page, skip on the failed page.
bool IsButtonOrange(const unsigned char* p) {
    return p[0] > 220 && p[1] > 100 && p[1] < 150 && p[2] < 70;
}

// The turquoise of the replay button and of the panel's outline.
bool IsTurquoise(const unsigned char* p) {
    return p[0] < 40 && p[1] > 100 && p[1] < 150 && p[2] > 120 && p[2] < 170;
}

// The dark writing on the pages' panel.
bool IsPanelInk(const unsigned char* p) {
    return p[0] < 90 && p[1] < 120 && p[2] < 140 && p[2] > p[0];
}

// The outcome pages are laid out on the 1080 x 1920 reference: a point of it (from the centre, y up) on a
// 540 x 960 shot.
std::pair<int, int> PagePoint(float x, float y) {
    return {270 + static_cast<int>(x / 2.0f), 480 - static_cast<int>(y / 2.0f)};
}

// The gold of the stars won.
bool IsGold(const unsigned char* p) {
    return p[0] > 220 && p[1] > 150 && p[1] < 235 && p[2] < 100;
}

// The heart that rises over a saved swimmer (its pink cap is bluer, the buoy's red darker).
bool IsHeartRed(const unsigned char* p) {
    return p[0] > 220 && p[1] > 40 && p[1] < 110 && p[2] > 70 && p[2] < 130;
}

// The planks a wrecked boat throws up.
bool IsPlankBrown(const unsigned char* p) {
    return p[0] > 110 && p[0] < 200 && p[1] > 60 && p[1] < 125 && p[2] > 20 && p[2] < 85 && p[0] > p[1] + 35;
}

// The complete page's pink confetti.
bool IsConfettiPink(const unsigned char* p) {
    return p[0] > 225 && p[1] > 70 && p[1] < 150 && p[2] > 105 && p[2] < 180;
}

struct ScriptRun {
    int exitCode = -1;
    std::string output;
    std::map<std::string, std::pair<int, int>> marks;
    std::filesystem::path data;
    std::filesystem::path shots;

    Picture Shot(const std::string& name) const { return Load(shots / (name + ".png")); }
};

// Plays a script with the desktop's options as the player's start number start in the script's own data
// folder: the first start from a fresh folder, a later one in the folder the starts before it left.
ScriptRun Play(const std::string& script, const std::string& options = "", int start = 1) {
    const std::filesystem::path folder = std::filesystem::path(TIDEWATCH_RUN_DIR) / script;
    if (start == 1)
        std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ScriptRun run;
    run.data = folder / "data";
    run.shots = folder / ("shots-" + std::to_string(start));
    std::filesystem::remove_all(run.shots);
    const std::filesystem::path log = folder / ("output-" + std::to_string(start) + ".txt");
    const std::string command = "'" + std::string(TIDEWATCH_DESKTOP_EXE) + "' --size 540x960 " + options +
                                " --data-dir '" + (folder / "data").string() + "' --script '" +
                                TIDEWATCH_SCRIPT_DIR + "/" + script + ".txt' --screenshot-dir '" +
                                run.shots.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    const std::regex mark(R"(mark (\S+) at pixel (-?\d+) (-?\d+))");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), mark), end; it != end; ++it)
        run.marks[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
    return run;
}

// What every scripted run must show, whatever it plays.
void ExpectACleanRun(const ScriptRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Sanitizer builds cannot count allocations; plain builds must find none after the first second.
    if (run.output.find("not counted") == std::string::npos) {
        EXPECT_NE(run.output.find("after the first second: 0 ("), std::string::npos) << run.output;
    }
}

class ScriptedRun : public ::testing::Test {
protected:
    // Near the boat: a tenth of the screen's width round its place.
    static int Reach(const Picture& p) { return p.width / 10; }
};

TEST_F(ScriptedRun, LevelOneIsWonWithThreeStars) {
    const ScriptRun run = Play("level1-win");
    ExpectACleanRun(run);
    ASSERT_TRUE(run.marks.count("start") && run.marks.count("first-swimmer")) << run.output;
    const auto [sx, sy] = run.marks.at("start");
    const auto [wx, wy] = run.marks.at("first-swimmer");

    const Picture before = run.Shot("before");
    ASSERT_EQ(before.width, 540);
    EXPECT_GT(before.CountNear(sx, sy, Reach(before), IsBoatOrange), 20) << "the boat waits on its marker";
    EXPECT_GT(before.CountNear(wx, wy, Reach(before), IsBuoyRed), 10) << "the first swimmer waits";

    const Picture sailing = run.Shot("sailing");
    EXPECT_LT(sailing.CountNear(sx, sy, Reach(sailing), IsBoatOrange), 3) << "the boat has left its marker";
    EXPECT_GT(sailing.CountNear(sx, (sy + wy) / 2, Reach(sailing) * 2, IsBoatOrange), 20)
        << "it sails up the stroke";

    const Picture saved = run.Shot("saved");
    const int heartBefore = before.CountNear(wx, wy - Reach(before), Reach(before), IsHeartRed);
    const int heart = saved.CountNear(wx, wy - Reach(saved), Reach(saved), IsHeartRed);
    EXPECT_LT(heartBefore, 10) << "no heart before the save";
    EXPECT_GT(heart, 150) << "a heart rises over the saved swimmer";

    const Picture outcome = run.Shot("outcome");
    EXPECT_LT(outcome.CountNear(wx, wy, Reach(outcome) / 2, IsBuoyRed), 3) << "the saved swimmer is gone";
    // Confetti rains round the panel: pieces of one of its colours, spread over the screen.
    const int confetti =
        outcome.CountNear(outcome.width / 2, outcome.height / 2, outcome.width, IsConfettiPink);
    EXPECT_GT(confetti, 300) << "confetti on the complete page";
    EXPECT_LT(before.CountNear(before.width / 2, before.height / 2, before.width, IsConfettiPink), 50);
    const int cx = outcome.width / 2;
    const int cy = outcome.height / 2;
    EXPECT_GT(outcome.CountNear(cx, cy, outcome.width / 3, IsPanelWhite), outcome.width * outcome.width / 10)
        << "the complete page's panel shows";
    for (const float x : {-230.0f, 0.0f, 230.0f}) {
        const auto [px, py] = PagePoint(x, 280.0f);
        EXPECT_GT(outcome.CountNear(px, py, 20, IsGold), 600) << "a star at " << x;
    }
    const auto [coinX, coinY] = PagePoint(-90.0f, 90.0f);
    EXPECT_GT(outcome.CountNear(coinX, coinY, 20, IsGold), 600) << "the coin row";
    const auto [x3X, x3Y] = PagePoint(-150.0f, -90.0f);
    EXPECT_GT(outcome.CountNear(x3X, x3Y, 20, IsButtonOrange), 600) << "the x3 button";
    const auto [replayX, replayY] = PagePoint(-70.0f, -290.0f);
    EXPECT_GT(outcome.CountNear(replayX, replayY, 8, IsTurquoise), 150) << "the replay button";
}

TEST_F(ScriptedRun, LevelFourIsLostOnTheObstacle) {
    const ScriptRun run = Play("level4-loss");
    ExpectACleanRun(run);
    ASSERT_TRUE(run.marks.count("start")) << run.output;
    const auto [sx, sy] = run.marks.at("start");

    const Picture before = run.Shot("before");
    EXPECT_GT(before.CountNear(sx, sy, Reach(before), IsBoatOrange), 20) << "the boat waits on its marker";

    const Picture sailing = run.Shot("sailing");
    EXPECT_LT(sailing.CountNear(sx, sy, Reach(sailing), IsBoatOrange), 3) << "the boat has left its marker";

    // The wreck: planks fly round the boat, which stays in view while it founders, before the page.
    ASSERT_TRUE(run.marks.count("wreck")) << run.output;
    const auto [kx, ky] = run.marks.at("wreck");
    const Picture wreck = run.Shot("wreck");
    EXPECT_LT(sailing.CountNear(kx, ky, Reach(sailing) * 2, IsPlankBrown), 10)
        << "no planks before the crash";
    EXPECT_GT(wreck.CountNear(kx, ky, Reach(wreck) * 2, IsPlankBrown), 60) << "planks fly from the wreck";
    const Picture outcome = run.Shot("outcome");
    const Picture sinking = run.Shot("sinking");
    EXPECT_GT(sinking.CountNear(kx, ky, Reach(sinking) * 2, IsBoatOrange), 20)
        << "the boat is still going down";
    // The page's fade darkens the sea; until then a corner keeps its bright water.
    const auto brightSea = [](const unsigned char* p) { return p[1] > 110 && p[2] > 110; };
    const int corner = 40;
    EXPECT_GT(sinking.CountNear(corner, sinking.height - corner, corner, brightSea), corner * corner * 3)
        << "the failed page waits for it";
    EXPECT_LT(outcome.CountNear(corner, outcome.height - corner, corner, brightSea), corner * corner / 10)
        << "then it darkens the sea";

    const int cx = outcome.width / 2;
    const int cy = outcome.height / 2;
    EXPECT_GT(outcome.CountNear(cx, cy, outcome.width / 3, IsPanelWhite), outcome.width * outcome.width / 10)
        << "the failed page's panel shows";
    const int gold = outcome.CountInside(IsPanelWhite, IsGold);
    EXPECT_GE(gold, 0) << "the panel is found";
    EXPECT_LT(gold, 200) << "without stars";
    const auto [reasonX, reasonY] = PagePoint(0.0f, 280.0f);
    EXPECT_GT(outcome.CountNear(reasonX, reasonY, 30, IsPanelInk), 100) << "the reason's line";
    const auto [skipX, skipY] = PagePoint(-150.0f, 30.0f);
    EXPECT_GT(outcome.CountNear(skipX, skipY, 20, IsButtonOrange), 600) << "the skip button";
    const auto [noX, noY] = PagePoint(0.0f, -200.0f);
    EXPECT_GT(outcome.CountNear(noX, noY, 60, IsTurquoise), 200) << "the no thanks button's caption";
}

// Played by taps alone: a tap before the complete page's label does nothing, one after it goes on.
TEST_F(ScriptedRun, TheCompletePageGoesOnByATapOnceItsLabelIsUp) {
    const ScriptRun run = Play("level1-continue");
    // Not held to the clean run's allocation figure: going on loads another level mid-run.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[Desktop]: level 1 won with 3 stars"), std::string::npos) << run.output;
    const Picture page = run.Shot("continue");
    const auto [labelX, labelY] = PagePoint(0.0f, -660.0f);
    EXPECT_GT(page.CountNear(labelX, labelY, 30,
                             [](const unsigned char* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; }),
              100)
        << "the tap-to-continue label";
    EXPECT_NE(run.output.find("[Desktop]: level 2"), std::string::npos) << run.output;
    const Picture menu = run.Shot("menu");
    EXPECT_EQ(menu.CountInside(IsPanelWhite, IsGold), -1) << "the page's panel has gone";
}

TEST_F(ScriptedRun, TheFailedPagesNoThanksPlaysTheLevelAgain) {
    const ScriptRun run = Play("level4-retry");
    ExpectACleanRun(run);
    const size_t lost = run.output.find("[Desktop]: level 4 lost");
    ASSERT_NE(lost, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Desktop]: level 4\n", lost), std::string::npos) << run.output;
    const Picture menu = run.Shot("menu");
    EXPECT_EQ(menu.CountInside(IsPanelWhite, IsGold), -1) << "the page's panel has gone";
}

// The sea, as the game draws it under the main menu.
bool IsSea(const unsigned char* p) {
    return p[1] > p[0] + 60 && p[2] > p[0] + 60 && p[1] > 110;
}

// Colours further apart than this are told apart (sum over the channels).
constexpr int DISTINCT = 60;

int Distance(const unsigned char* a, const unsigned char* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Pixels within radius of a point that differ from a colour.
int CountUnlike(const Picture& p, int cx, int cy, int radius, const unsigned char* colour) {
    return p.CountNear(cx, cy, radius,
                       [&](const unsigned char* q) { return Distance(q, colour) > DISTINCT; });
}

// Pixels within radius of a point that differ between two pictures of the same size.
int CountChanged(const Picture& a, const Picture& b, int cx, int cy, int radius) {
    int count = 0;
    for (int y = std::max(0, cy - radius); y < std::min(a.height, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x < std::min(a.width, cx + radius); ++x)
            count += Distance(a.At(x, y), b.At(x, y)) > DISTINCT ? 1 : 0;
    return count;
}

// The colour most of the box's pixels have, to the nearest 8 on each channel.
std::array<unsigned char, 3> CommonColour(const Picture& p, int left, int top, int right, int bottom) {
    std::map<int, int> counts;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const unsigned char* q = p.At(x, y);
            counts[(q[0] / 8) << 16 | (q[1] / 8) << 8 | q[2] / 8]++;
        }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const int key = most->first;
    return {static_cast<unsigned char>((key >> 16) * 8 + 4),
            static_cast<unsigned char>(((key >> 8) & 255) * 8 + 4),
            static_cast<unsigned char>((key & 255) * 8 + 4)};
}

// Share of the box's pixels close to a colour.
double ShareLike(const Picture& p, int left, int top, int right, int bottom, const unsigned char* colour) {
    int like = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            like += Distance(p.At(x, y), colour) <= 24 ? 1 : 0;
    return static_cast<double>(like) / static_cast<double>((right - left) * (bottom - top));
}

// The panel's sky blue, the stand-in network's video.
bool IsVideoSky(const unsigned char* p) {
    return p[0] > 160 && p[0] < 200 && p[1] > 210 && p[2] > 230;
}

// The video's dark buttons and badges, and the white of their marks.
bool IsVideoNavy(const unsigned char* p) {
    return p[0] < 50 && p[1] > 25 && p[1] < 80 && p[2] > 45 && p[2] < 110;
}

bool IsWhite(const unsigned char* p) {
    return p[0] > 235 && p[1] > 235 && p[2] > 235;
}

// The dark fill of the menu's and the HUD's round buttons.
bool IsButtonNavy(const unsigned char* p) {
    return p[0] < 40 && p[1] > 30 && p[1] < 80 && p[2] > 50 && p[2] < 100 && p[2] > p[1];
}

// The menu's tap-to-play label and its three side buttons at the right edge, then the HUD's undo button
// at the top left and skip button at the top right, on a tall and a wide window. Places are canvas units
// of the 1080 x 1920 reference, which the window fits by its shorter scale.
TEST_F(ScriptedRun, TheMenuAndTheHudShowTheirControls) {
    for (const char* size : {"540x960", "1280x720"}) {
        const ScriptRun run = Play("menu-hud", std::string("--size ") + size);
        ExpectACleanRun(run);
        const Picture menu = run.Shot("menu");
        const Picture hud = run.Shot("hud");
        ASSERT_GT(menu.width, 0) << size;
        const float scale =
            std::min(static_cast<float>(menu.width) / 1080.0f, static_cast<float>(menu.height) / 1920.0f);
        const auto px = [scale](float units) { return static_cast<int>(units * scale); };
        const int button = px(150.0f);
        const int area = button * button;
        const int sideX = menu.width - px(115.0f);
        for (const float up : {190.0f, 0.0f, -190.0f}) {
            const int y = menu.height / 2 - px(up);
            EXPECT_GT(menu.CountNear(sideX, y, button / 2, IsButtonNavy), area / 6)
                << size << " side button " << up;
            EXPECT_GT(menu.CountNear(sideX, y, button / 3, IsWhite), area / 40) << size << " its icon " << up;
            EXPECT_LT(hud.CountNear(sideX, y, button / 2, IsButtonNavy), area / 40)
                << size << " slid out " << up;
        }
        const int labelY = menu.height - menu.height * 15 / 100;
        EXPECT_GT(menu.CountNear(menu.width / 2, labelY, px(80.0f), IsWhite), area / 40)
            << size << " tap to play";
        EXPECT_LT(hud.CountNear(menu.width / 2, labelY, px(80.0f), IsWhite), area / 200)
            << size << " label gone";

        const int topY = px(120.0f);
        for (const int x : {px(115.0f), hud.width - px(115.0f)}) {
            EXPECT_GT(hud.CountNear(x, topY, button / 2, IsButtonNavy), area / 6)
                << size << " HUD button at " << x;
            EXPECT_GT(hud.CountNear(x, topY, button / 3, IsWhite), area / 40) << size << " its icon at " << x;
        }
    }
}

// The fast-forward switch under the undo button: away while drawing, on screen once the boat sails, and
// after a tap its on state, a white ring round its arrows; the level still ends won with three stars.
TEST_F(ScriptedRun, TheFastForwardSwitchShowsWhileSailingAndItsOnState) {
    const ScriptRun run = Play("fast-forward");
    ExpectACleanRun(run);
    const Picture drawing = run.Shot("drawing");
    const Picture off = run.Shot("off");
    const Picture on = run.Shot("on");
    ASSERT_EQ(off.width, 540);
    const float scale = static_cast<float>(off.width) / 1080.0f;
    const auto px = [scale](float units) { return static_cast<int>(units * scale); };
    const int button = px(150.0f);
    const int area = button * button;
    const int x = px(115.0f);
    const int y = px(310.0f);
    EXPECT_LT(drawing.CountNear(x, y, button / 2, IsButtonNavy), area / 40) << "away while drawing";
    EXPECT_GT(off.CountNear(x, y, button / 2, IsButtonNavy), area / 6) << "on screen while sailing";
    EXPECT_GT(on.CountNear(x, y, button / 2, IsButtonNavy), area / 8) << "still on screen when on";
    // The ring lies between 0.4 and 0.45 of the icon's size from its centre; the arrows stay inside.
    const auto ring = [&](const Picture& p) {
        return p.CountNear(x, y, px(48.0f), IsWhite) - p.CountNear(x, y, px(36.0f), IsWhite);
    };
    EXPECT_LT(ring(off), area / 100) << "off: arrows only";
    EXPECT_GT(ring(on), area / 50) << "on: the ring round them";
    EXPECT_GT(off.CountNear(x, y, px(30.0f), IsWhite), area / 40) << "the arrows";
}

// `--record` writes the stroke of a session as a stroke file that the command-line tool plays to the
// same outcome: level 1's three-star stroke, numbered and as the last stroke.
TEST_F(ScriptedRun, ARecordedStrokePlaysInTheCommandLineToolToTheSameOutcome) {
    const std::filesystem::path folder = std::filesystem::path(TIDEWATCH_RUN_DIR) / "record";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "stroke.json";
    std::filesystem::remove(file);
    const ScriptRun run = Play("level1-record", "--record '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(file)) << run.output;
    std::filesystem::path first = file;
    first += "-1";
    ASSERT_TRUE(std::filesystem::exists(first)) << run.output;
    for (const std::filesystem::path& recorded : {file, first}) {
        const std::string command = "'" + std::string(TIDEWATCH_CLI_EXE) + "' play 1 --stroke '" +
                                    recorded.string() + "' --expect-stars 3 > '" + folder.string() +
                                    "/play.txt' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(folder / "play.txt");
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << recorded << ": " << text.str();
    }
}

// The renderer's backdrop, one flat teal, where no sea is drawn.
bool IsBackdrop(const unsigned char* p) {
    return std::abs(p[0] - 13) <= 2 && std::abs(p[1] - 115) <= 2 && std::abs(p[2] - 140) <= 2;
}

// Level 1's HUD in windows of every shape: the sea reaches each corner, the whole play area (its corners,
// the start marker and the farthest swimmer) is on screen, and the level label keeps to its band above
// the play area's far edge.
TEST_F(ScriptedRun, AnyWindowShapeShowsSeaThePlayAreaAndTheLabelInItsBand) {
    for (const char* size : {"540x960", "1080x1920", "900x600", "1200x400"}) {
        const ScriptRun run = Play("window-shape", std::string("--size ") + size);
        ExpectACleanRun(run);
        const Picture hud = run.Shot("hud");
        ASSERT_GT(hud.width, 0) << size;
        const int corner = 2 * std::max(2, hud.height / 200);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{hud.width - corner, 0}, std::pair{0, hud.height - corner},
              std::pair{hud.width - corner, hud.height - corner}}) {
            EXPECT_EQ(hud.CountNear(x + corner / 2, y + corner / 2, corner / 2, IsSea), corner * corner)
                << size << " sea in the corner at " << x << "," << y;
            EXPECT_EQ(hud.CountNear(x + corner / 2, y + corner / 2, corner / 2, IsBackdrop), 0)
                << size << " no backdrop in the corner at " << x << "," << y;
        }
        int farEdge = hud.height;
        for (const char* mark :
             {"start", "far-swimmer", "near-left", "near-right", "far-left", "far-right"}) {
            ASSERT_TRUE(run.marks.count(mark)) << size << " " << mark << "\n" << run.output;
            const auto [x, y] = run.marks.at(mark);
            EXPECT_TRUE(x >= 0 && x < hud.width && y >= 0 && y < hud.height)
                << size << " " << mark << " on screen";
            farEdge = std::min(farEdge, y);
        }
        const auto [sx, sy] = run.marks.at("start");
        EXPECT_GT(hud.CountNear(sx, sy, Reach(hud), IsBoatOrange), 0) << size << " the boat on its marker";
        const auto [wx, wy] = run.marks.at("far-swimmer");
        EXPECT_GT(hud.CountNear(wx, wy, Reach(hud), IsBuoyRed), 0) << size << " the farthest swimmer";
        // The label: the first block of rows with white letters in the middle third, from the top down to
        // the first row without any (the tutorial hand and the buoys' white lie further down).
        int labelTop = -1;
        int labelBottom = -1;
        for (int y = 0; y < hud.height && (labelTop < 0 || labelBottom == y - 1); ++y)
            for (int x = hud.width / 3; x < hud.width * 2 / 3; ++x)
                if (IsWhite(hud.At(x, y))) {
                    labelTop = labelTop < 0 ? y : labelTop;
                    labelBottom = y;
                    break;
                }
        EXPECT_GE(labelTop, 0) << size << " the label shows";
        EXPECT_LE(labelTop, hud.height / 10) << size << " the label at the top";
        EXPECT_LT(labelBottom, farEdge) << size << " the label clear of the play area";
    }
}

// Levels 1 to 3 by taps and strokes alone, on the tall window: the settings column unfolded under its
// button, each complete page, the HUD, the next level's menu, and the failed page on the way.
TEST_F(ScriptedRun, LevelsOneToThreeArePlayedByTapsAndStrokes) {
    const ScriptRun run = Play("levels1to3");
    // Not held to the clean run's allocation figure: it loads levels mid-run.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    size_t at = 0;
    for (const char* line : {"level 1 won with 3 stars", "level 2 won with 3 stars", "level 3 lost",
                             "level 3 won with 3 stars"}) {
        at = run.output.find(std::string("[Desktop]: ") + line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << run.output;
    }

    // Round buttons of 150 units, 75 pixels on the 540-wide window.
    constexpr int BUTTON = 75;
    constexpr int AREA = BUTTON * BUTTON;
    const auto roundButton = [](const Picture& shot, int x, int y, const std::string& what) {
        EXPECT_GT(shot.CountNear(x, y, BUTTON / 2, IsButtonNavy), AREA / 6) << what;
        EXPECT_GT(shot.CountNear(x, y, BUTTON / 3, IsWhite), AREA / 40) << what << "'s icon";
    };
    const Picture settings = run.Shot("settings");
    ASSERT_EQ(settings.width, 540);
    const int columnX = 57;
    roundButton(settings, columnX, 57, "the settings button");
    int row = 0;
    for (const char* entry : {"sound", "vibration", "colour-blind palette", "privacy", "terms"})
        roundButton(settings, columnX, 57 + 85 * ++row, entry);

    const Picture menu = run.Shot("menu-2");
    for (const int up : {95, 0, -95})
        roundButton(menu, 540 - 57, 480 - up, "side button " + std::to_string(up));
    EXPECT_GT(menu.CountNear(270, 960 - 144, 40, IsWhite), AREA / 40) << "tap to play";
    EXPECT_LT(menu.CountNear(columnX, 57 + 85, BUTTON / 2, IsButtonNavy), AREA / 40) << "the column folded";

    const Picture hud = run.Shot("hud-2");
    roundButton(hud, 57, 60, "undo");
    roundButton(hud, 540 - 57, 60, "skip");

    for (const char* name : {"complete-1", "complete-2", "complete-3"}) {
        const Picture page = run.Shot(name);
        for (const float x : {-230.0f, 0.0f, 230.0f}) {
            const auto [px, py] = PagePoint(x, 280.0f);
            EXPECT_GT(page.CountNear(px, py, 20, IsGold), 600) << name << " star at " << x;
        }
        const auto [coinX, coinY] = PagePoint(-90.0f, 90.0f);
        EXPECT_GT(page.CountNear(coinX, coinY, 20, IsGold), 600) << name << " coin row";
        const auto [x3X, x3Y] = PagePoint(-150.0f, -90.0f);
        EXPECT_GT(page.CountNear(x3X, x3Y, 20, IsButtonOrange), 600) << name << " x3 button";
        const auto [replayX, replayY] = PagePoint(-70.0f, -290.0f);
        EXPECT_GT(page.CountNear(replayX, replayY, 8, IsTurquoise), 150) << name << " replay button";
    }

    const Picture failed = run.Shot("failed-3");
    EXPECT_LT(failed.CountInside(IsPanelWhite, IsGold), 200) << "no stars";
    const auto [reasonX, reasonY] = PagePoint(0.0f, 280.0f);
    EXPECT_GT(failed.CountNear(reasonX, reasonY, 30, IsPanelInk), 100) << "the reason's line";
    const auto [skipX, skipY] = PagePoint(-150.0f, 30.0f);
    EXPECT_GT(failed.CountNear(skipX, skipY, 20, IsButtonOrange), 600) << "the skip button";
    const auto [noX, noY] = PagePoint(0.0f, -200.0f);
    EXPECT_GT(failed.CountNear(noX, noY, 60, IsTurquoise), 200) << "the no thanks button's caption";
}

// The slate of a locked stop on the level map.
bool IsLockedSlate(const unsigned char* p) {
    return p[0] > 65 && p[0] < 90 && p[1] > 80 && p[1] < 105 && p[2] > 95 && p[2] < 120;
}

// Levels 1 to 3 won, then the level map: their stops with three gold stars each, the fourth ringed
// without stars, the fifth locked; after a fling the won stops have scrolled away and locked ones fill
// the view.
TEST_F(ScriptedRun, TheLevelMapShowsTheStarsWonAndScrolls) {
    const ScriptRun run = Play("level-map");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* line :
         {"level 1 won with 3 stars", "level 2 won with 3 stars", "level 3 won with 3 stars"})
        EXPECT_NE(run.output.find(std::string("[Desktop]: ") + line), std::string::npos) << line;

    // The stops' centres on the 540 x 960 shot: the current level near the middle of the view, the first
    // stop whole below the title; the stars sit along a stop's lower edge.
    struct Stop {
        int x;
        int y;
    };
    constexpr std::array<Stop, 5> STOPS = {{{270, 180}, {378, 310}, {351, 440}, {334, 570}, {226, 705}}};
    constexpr int STAR_ROW = 38;
    const Picture map = run.Shot("map");
    ASSERT_EQ(map.width, 540);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_GT(map.CountNear(STOPS[i].x, STOPS[i].y + STAR_ROW, 50, IsGold), 900)
            << "three stars under stop " << i + 1;
    const Stop current = STOPS[3];
    // The ring's soft edge comes near the stars' gold; their own gold is yellower.
    const auto isStarGold = [](const unsigned char* p) { return p[0] > 230 && p[1] > 185 && p[2] < 90; };
    EXPECT_GT(map.CountNear(STOPS[0].x, STOPS[0].y + STAR_ROW, 50, isStarGold), 600);
    EXPECT_LT(map.CountNear(current.x, current.y + STAR_ROW, 50, isStarGold), 50)
        << "no stars on the current level";
    EXPECT_GT(map.CountNear(current.x, current.y, 56, IsButtonOrange), 1500) << "the current level's ring";
    EXPECT_GT(map.CountNear(STOPS[4].x, STOPS[4].y, 42, IsLockedSlate), 2500) << "the next level is locked";
    EXPECT_GT(map.CountNear(STOPS[4].x, STOPS[4].y, 30, IsWhite), 150) << "with its padlock";

    const Picture scrolled = run.Shot("map-scrolled");
    int gold = 0;
    int slate = 0;
    for (const Stop& stop : STOPS) {
        gold += scrolled.CountNear(stop.x, stop.y + STAR_ROW, 50, IsGold);
        slate += scrolled.CountNear(270, stop.y, 270, IsLockedSlate);
    }
    EXPECT_LT(gold, 100) << "the won stops have scrolled out of view";
    EXPECT_GT(slate, 5 * 2500) << "locked stops fill the view";
}

TEST_F(ScriptedRun, SkippingALevelWatchesTheRewardedVideoFirst) {
    const ScriptRun run = Play("skip-video", "--ads network --ad-latency 0");
    // Not held to the clean run's allocation figure: the skip loads another level mid-run, and the video
    // panel's first frame grows the renderer's lists once.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const size_t asked = run.output.find("[Desktop]: skipping level 1 takes a rewarded video");
    const size_t skipped = run.output.find("[Desktop]: level 2");
    ASSERT_NE(asked, std::string::npos) << run.output;
    ASSERT_NE(skipped, std::string::npos) << run.output;
    EXPECT_LT(asked, skipped);
    EXPECT_LT(run.output.find("screenshot written to " + (run.shots / "video.png").string()), skipped)
        << "the level goes on while the video plays";
    EXPECT_EQ(run.output.rfind("skipping level 1 takes"), run.output.find("skipping level 1 takes"))
        << "asked once";
    EXPECT_EQ(run.output.find("no reward"), std::string::npos) << run.output;

    // Full screen: the sky fills the upper half, the countdown sits at the top centre and the close
    // button, a dark disc with a white cross, in the top right corner (75 px across at this size).
    const Picture video = run.Shot("video");
    ASSERT_EQ(video.width, 540);
    EXPECT_GT(video.CountNear(270, 300, 200, IsVideoSky), 200 * 200 * 3) << "the video covers the game";
    EXPECT_GT(video.CountNear(270, 57, 25, IsVideoNavy), 1500) << "the countdown badge";
    EXPECT_GT(video.CountNear(482, 57, 30, IsVideoNavy), 1500) << "the close button";
    EXPECT_GT(video.CountNear(482, 57, 12, IsWhite), 60) << "with its cross";
    EXPECT_LT(video.CountNear(540 - 8, 8, 8, IsVideoNavy), 10) << "clear of the corner";

    const Picture after = run.Shot("after");
    EXPECT_LT(after.CountNear(270, 300, 200, IsVideoSky), 100) << "the video has closed";
}

// The dummy panel's light card and its green reward button.
bool IsCard(const unsigned char* p) {
    return p[0] > 235 && p[1] > 240 && p[2] > 245;
}

bool IsRewardGreen(const unsigned char* p) {
    return p[0] > 40 && p[0] < 80 && p[1] > 150 && p[1] < 190 && p[2] > 70 && p[2] < 115;
}

TEST_F(ScriptedRun, TheDummyProvidersRewardButtonSkipsTheLevel) {
    const ScriptRun run = Play("skip-dummy", "--ads dummy");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const size_t asked = run.output.find("[Desktop]: skipping level 1 takes a rewarded video");
    ASSERT_NE(asked, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Desktop]: level 2", asked), std::string::npos) << run.output;

    const Picture panel = run.Shot("panel");
    EXPECT_GT(panel.CountNear(270, 400, 60, IsCard), 60 * 60 * 3) << "the card at the centre";
    EXPECT_GT(panel.CountNear(270, 500, 25, IsRewardGreen), 40 * 40)
        << "the reward button where it is tapped";
    const Picture after = run.Shot("after");
    EXPECT_LT(after.CountNear(270, 500, 25, IsRewardGreen), 10) << "the panel has closed";
}

// Pixels within radius of a point that the hint's ghost tints between two shots of the same place: a
// pale aqua over the sea lifts all three channels, blue at least half as much as red (the player's white
// path lifts red far more than blue).
int GhostTintedNear(const Picture& before, const Picture& after, std::pair<int, int> at, int radius) {
    int count = 0;
    for (int y = std::max(0, at.second - radius); y < std::min(after.height, at.second + radius); ++y)
        for (int x = std::max(0, at.first - radius); x < std::min(after.width, at.first + radius); ++x) {
            const unsigned char* b = before.At(x, y);
            const unsigned char* a = after.At(x, y);
            const int red = a[0] - b[0];
            const int green = a[1] - b[1];
            const int blue = a[2] - b[2];
            count += red > 8 && green > 8 && blue > 8 && blue * 2 > red ? 1 : 0;
        }
    return count;
}

// The path's white, which the ghost must not look like.
bool IsPathWhite(const unsigned char* p) {
    return p[0] > 235 && p[1] > 235 && p[2] > 235;
}

TEST_F(ScriptedRun, AHintDrawsTheProvenStrokeAsAFaintGhostFromTheStartMarker) {
    const ScriptRun run = Play("hint-level5", "--ads dummy");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[Desktop]: level 5"), std::string::npos) << run.output;
    const Picture before = run.Shot("before");
    EXPECT_GT(run.Shot("panel").CountNear(270, 500, 25, IsRewardGreen), 40 * 40)
        << "the hint asks for a video";
    const Picture drawing = run.Shot("drawing");
    const Picture ghost = run.Shot("ghost");
    const char* const along[] = {"first-a", "first-b", "second-a", "second-b", "third-a", "third-b"};
    int tinted = 0;
    for (const char* name : along) {
        ASSERT_TRUE(run.marks.count(name)) << name << run.output;
        const std::pair<int, int> at = run.marks.at(name);
        tinted += GhostTintedNear(before, ghost, at, 10) > 15 ? 1 : 0;
        EXPECT_LE(ghost.CountNear(at.first, at.second, 10, IsPathWhite),
                  before.CountNear(at.first, at.second, 10, IsPathWhite) + 5)
            << "no white path at " << name;
    }
    EXPECT_GE(tinted, 5) << "the ghost lies along the proof";
    // Half a second after the reward the ghost is being drawn, brighter than it is left once drawn.
    EXPECT_GT(GhostTintedNear(before, drawing, run.marks.at("first-a"), 10), 15) << "drawn from the marker";
    EXPECT_LT(GhostTintedNear(drawing, ghost, run.marks.at("first-a"), 10), 5) << "no brighter once drawn";
    EXPECT_GT(GhostTintedNear(ghost, drawing, run.marks.at("first-a"), 10), 15) << "fainter once drawn";
}

// The classic boat's orange roof and stripe, without the coral of the sunset boat.
bool IsClassicOrange(const unsigned char* p) {
    return p[0] > 200 && p[1] > 90 && p[1] < 175 && p[2] < 55;
}

// The sunset boat's coral hull, lit or in shade.
bool IsSunsetCoral(const unsigned char* p) {
    return p[0] > 180 && p[1] > 130 && p[1] < 200 && p[2] > 110 && p[2] < 175 && p[0] - p[2] > 70;
}

// The light card behind each boat of the store's grid.
bool IsStoreCard(const unsigned char* p) {
    return p[0] > 215 && p[1] > 235 && p[2] > 235;
}

// The gold outline round the selected boat of the grid.
bool IsOutlineGold(const unsigned char* p) {
    return p[0] > 230 && p[1] > 180 && p[1] < 225 && p[2] < 90;
}

TEST_F(ScriptedRun, TheStoreShowsItsBoatsAndABoatBoughtByVideosSailsTheLevel) {
    const ScriptRun run = Play("store-buy", "--ads dummy");
    ExpectACleanRun(run);
    ASSERT_TRUE(run.marks.count("start")) << run.output;
    const auto [sx, sy] = run.marks.at("start");
    // The page's places on a 540 x 960 shot: the preview, and the grid's first and third items.
    const auto [px, py] = PagePoint(0.0f, 510.0f);
    const auto [fx, fy] = PagePoint(-320.0f, -90.0f);
    const auto [tx, ty] = PagePoint(320.0f, -90.0f);

    const Picture store = run.Shot("store");
    EXPECT_GT(store.CountNear(px, py, 80, IsClassicOrange), 150) << "the classic boat turns in the preview";
    EXPECT_GT(store.CountNear(270, 600, 180, IsStoreCard), 30000) << "the grid's cards";
    EXPECT_GT(store.CountNear(fx, fy, 75, IsOutlineGold), 300) << "the classic boat is outlined";
    EXPECT_LT(store.CountNear(tx, ty, 75, IsOutlineGold), 20);
    EXPECT_GT(store.CountNear(fx, fy, 50, IsClassicOrange), 60) << "its grid picture drawn from its model";
    EXPECT_GT(store.CountNear(tx, ty, 50, IsSunsetCoral), 60) << "the sunset boat's picture";

    const Picture bought = run.Shot("bought");
    EXPECT_GT(bought.CountNear(px, py, 80, IsSunsetCoral), 300) << "the sunset boat turns in the preview";
    EXPECT_LT(bought.CountNear(px, py, 80, IsClassicOrange), 20);
    EXPECT_GT(bought.CountNear(tx, ty, 75, IsOutlineGold), 300) << "and is outlined in the grid";
    EXPECT_LT(bought.CountNear(fx, fy, 75, IsOutlineGold), 20);

    const Picture level = run.Shot("level");
    EXPECT_GT(level.CountNear(sx, sy, Reach(level), IsSunsetCoral), 40)
        << "the level's boat is the sunset one";
    EXPECT_LT(level.CountNear(sx, sy, Reach(level), IsClassicOrange), 10);
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Share of the picture that is sea.
double SeaShare(const Picture& p) {
    int sea = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            sea += IsSea(p.At(x, y)) ? 1 : 0;
    return static_cast<double>(sea) / static_cast<double>(std::max(1, p.width * p.height));
}

// A player's first start meets the loading screen with the consent panel over it; its accept button lets
// the game load, and the main menu follows. The next start in the same data folder asks nothing.
TEST_F(ScriptedRun, AFirstStartAsksForConsentAndTheNextGoesStraightThroughTheLoading) {
    const ScriptRun first = Play("first-start", "", 1);
    ExpectACleanRun(first);
    for (const char* mark : {"accept", "terms", "privacy", "title", "boat", "loading-text"})
        ASSERT_TRUE(first.marks.count(mark)) << mark << "\n" << first.output;
    const Picture consent = first.Shot("consent");
    ASSERT_EQ(consent.width, 540);
    ASSERT_EQ(consent.height, 960);

    // The panel: one colour over most of the middle of the screen, with its two links and the accept
    // button standing out from it where they belong, and plain panel between the links.
    const int left = consent.width / 8, right = consent.width * 7 / 8;
    const int top = consent.height * 3 / 10, bottom = consent.height * 7 / 10;
    const std::array<unsigned char, 3> panel = CommonColour(consent, left, top, right, bottom);
    EXPECT_GT(ShareLike(consent, left, top, right, bottom, panel.data()), 0.4)
        << "the panel fills the middle";
    const int reach = consent.width / 20;
    // The box round each mark holds (2 reach)^2 pixels: a button's outline and label, or its fill, take
    // a good share of it.
    for (const char* element : {"accept", "terms", "privacy"}) {
        const auto [x, y] = first.marks.at(element);
        EXPECT_GT(CountUnlike(consent, x, y, reach, panel.data()), reach * reach / 4)
            << element << " is drawn";
    }
    const int between = (first.marks.at("terms").first + first.marks.at("privacy").first) / 2;
    EXPECT_LT(CountUnlike(consent, between, first.marks.at("terms").second, reach / 4, panel.data()),
              reach / 4)
        << "the links are two";

    // Behind the panel and after it, the loading screen: the name, the boat and the loading text stand
    // out from its background, and the boat moves while the name stays.
    const Picture loadingA = first.Shot("loading-a");
    const Picture loadingB = first.Shot("loading-b");
    const unsigned char* background = loadingA.At(loadingA.width / 2, loadingA.height / 8);
    for (const char* element : {"title", "boat", "loading-text"}) {
        const auto [x, y] = first.marks.at(element);
        EXPECT_GT(CountUnlike(loadingA, x, y, reach * 2, background), reach) << element << " is drawn";
    }
    const auto [bx, by] = first.marks.at("boat");
    const auto [tx, ty] = first.marks.at("title");
    EXPECT_GT(CountChanged(loadingA, loadingB, bx, by, reach * 4), reach) << "the boat bobs";
    EXPECT_LT(CountChanged(loadingA, loadingB, tx, ty, reach), reach / 4) << "the name stays";
    // The boat, its foam and the name share the panel's light colour in places.
    const double panelShare = ShareLike(consent, left, top, right, bottom, panel.data());
    EXPECT_LT(ShareLike(loadingA, left, top, right, bottom, panel.data()), panelShare / 4)
        << "the panel went on accept";

    // Then the main menu over the sea, the loading screen gone.
    const Picture menu = first.Shot("menu");
    EXPECT_GT(SeaShare(menu), 0.6) << "the sea fills the main menu";
    EXPECT_GT(CountChanged(loadingA, menu, tx, ty, reach), reach) << "the name is gone";

    const std::string preferences = ReadText(first.data / "prefs.json");
    EXPECT_TRUE(std::regex_search(preferences, std::regex(R"("GDPR_STATE"[^0-9]*\b0\b)"))) << preferences;

    const ScriptRun second = Play("first-start", "", 2);
    ExpectACleanRun(second);
    const Picture again = second.Shot("consent");
    ASSERT_EQ(again.width, consent.width);
    EXPECT_LT(ShareLike(again, left, top, right, bottom, panel.data()), panelShare / 4)
        << "no consent panel this time";
    EXPECT_GT(SeaShare(second.Shot("menu")), 0.6) << "and the main menu as before";
}

// Rec. 709 luma of a pixel, 0 to 255.
double Luma(const unsigned char* p) {
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// The sea's lumas in a band of rows, sorted.
std::vector<double> SeaLumas(const Picture& p, int top, int bottom) {
    std::vector<double> lumas;
    for (int y = std::max(0, top); y < std::min(p.height, bottom); ++y)
        for (int x = 0; x < p.width; ++x)
            if (IsSea(p.At(x, y)))
                lumas.push_back(Luma(p.At(x, y)));
    std::sort(lumas.begin(), lumas.end());
    return lumas;
}

double Share(const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}

double Spread(const std::vector<double>& values) {
    double sum = 0.0;
    double squares = 0.0;
    for (const double v : values) {
        sum += v;
        squares += v * v;
    }
    const double n = static_cast<double>(std::max<size_t>(1, values.size()));
    return std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
}

// A coin's gold: warm, bright and saturated (the light leaves its upright faces at about 230, 170, 30).
bool IsCoinGold(const unsigned char* p) {
    return p[0] > 215 && p[1] > 140 && p[1] < p[0] - 20 && p[2] < 110;
}

// The marker's nudge, in the lit marker's yellow.
bool IsNudgeYellow(const unsigned char* p) {
    return p[0] > 215 && p[1] > 195 && p[2] < 170;
}

bool IsSkin(const unsigned char* p) {
    return p[0] > 210 && p[1] > 160 && p[1] < 215 && p[2] > 120 && p[2] < 185;
}

// Eyes: nearly black, a little warm.
bool IsEyeDark(const unsigned char* p) {
    return p[0] < 100 && p[1] < 70 && p[2] < 90;
}

// Level 4 on a 1080 x 1920 window, for what must read at a glance. The figures (lumas, 0 to 255) are
// written as test properties.
TEST_F(ScriptedRun, ThePlayAreaReadsAtAGlanceOnAPhoneSizedWindow) {
    const ScriptRun run = Play("readability", "--size 1080x1920");
    ExpectACleanRun(run);
    for (const char* mark :
         {"start", "beside-start", "ring-left", "ring-right", "coin", "coin-left", "coin-right",
          "near-swimmer", "far-swimmer", "obstacle-bow", "obstacle-stern", "path", "calm-sea"})
        ASSERT_TRUE(run.marks.count(mark)) << mark << "\n" << run.output;
    const auto at = [&run](const char* mark) { return run.marks.at(mark); };
    const Picture rest = run.Shot("rest");
    ASSERT_EQ(rest.width, 1080);
    ASSERT_EQ(rest.height, 1920);

    // The open sea below the start: calm facets, none near white.
    const int calm = at("calm-sea").second;
    const std::vector<double> sea = SeaLumas(rest, calm - 90, calm + 300);
    ASSERT_GT(sea.size(), 100000u);
    const double seaTop = Share(sea, 0.99);
    const double seaSpread = Spread(sea);
    RecordProperty("sea_luma_p99", std::to_string(seaTop));
    RecordProperty("sea_luma_spread", std::to_string(seaSpread));
    EXPECT_LT(seaSpread, 11.0) << "calm facets";

    // The path: its white ribbon well above the brightest facet.
    const Picture drawing = run.Shot("drawing");
    const auto [pathX, pathY] = at("path");
    std::vector<double> ribbon;
    for (int y = pathY - 20; y <= pathY + 20; y += 4) {
        double brightest = 0.0;
        for (int x = pathX - 30; x <= pathX + 30; ++x)
            brightest = std::max(brightest, Luma(drawing.At(x, y)));
        ribbon.push_back(brightest);
    }
    std::sort(ribbon.begin(), ribbon.end());
    const double path = Share(ribbon, 0.5);
    RecordProperty("path_luma", std::to_string(path));
    EXPECT_GT(path - seaTop, 80.0) << "the path stands out: " << path << " over " << seaTop;

    // The coins: gold, brighter than any facet, and twice the size the art asks (0.9 across): at their
    // widest while they spin, the gold spans nearly the pixels between marks 0.9 apart.
    const auto [coinX, coinY] = at("coin");
    const int across = at("coin-right").first - at("coin-left").first;
    int widest = 0;
    for (const char* name : {"rest", "coin-b", "coin-c", "coin-d"}) {
        const Picture shot = run.Shot(name);
        ASSERT_EQ(shot.width, 1080) << name;
        for (int y = coinY - across; y < coinY + across / 2; ++y) {
            int left = shot.width;
            int right = -1;
            for (int x = coinX - across; x < coinX + across; ++x)
                if (IsCoinGold(shot.At(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            widest = std::max(widest, right - left + 1);
        }
    }
    RecordProperty("coin_width_px", std::to_string(widest));
    EXPECT_GE(widest, across * 85 / 100) << "the coin's width against " << across << " px for 0.9";
    std::vector<double> gold;
    for (int y = coinY - across; y < coinY + across / 2; ++y)
        for (int x = coinX - across; x < coinX + across; ++x)
            if (!IsSea(rest.At(x, y)))
                gold.push_back(Luma(rest.At(x, y)));
    std::sort(gold.begin(), gold.end());
    EXPECT_GT(rest.CountNear(coinX, coinY - across / 4, across / 2, IsCoinGold), across * across / 4)
        << "the coin is gold";
    RecordProperty("coin_luma_median", std::to_string(Share(gold, 0.5)));
    EXPECT_GT(Share(gold, 0.5), sea.back() + 20.0) << "the coin outshines every facet";

    // The swimmers: cap, face and eyes, each a good handful of pixels round the head. Caps are handed out
    // in turn from four bright colours; the light brightens or darkens a facet of the cap but keeps its hue,
    // so a pixel is a cap's when it is near that colour at some brightness.
    const std::array<std::array<float, 3>, 4> caps{
        {{255, 214, 26}, {250, 92, 158}, {89, 115, 242}, {140, 224, 64}}};
    const auto isCap = [&caps](const unsigned char* p) {
        return std::any_of(caps.begin(), caps.end(), [p](const auto& cap) {
            const float dot = p[0] * cap[0] + p[1] * cap[1] + p[2] * cap[2];
            const float lit =
                std::clamp(dot / (cap[0] * cap[0] + cap[1] * cap[1] + cap[2] * cap[2]), 0.6f, 1.3f);
            float error = 0.0f;
            for (int c = 0; c < 3; ++c)
                error += (p[c] - lit * cap[c]) * (p[c] - lit * cap[c]);
            return error < 40.0f * 40.0f;
        });
    };
    for (const char* swimmer : {"near-swimmer", "far-swimmer"}) {
        const auto [x, y] = at(swimmer);
        const int head = y - 12;
        EXPECT_GT(rest.CountNear(x, head, 24, isCap), 150) << swimmer << "'s cap";
        EXPECT_GT(rest.CountNear(x, head, 24, IsSkin), 40) << swimmer << "'s face";
        EXPECT_GT(rest.CountNear(x, head, 24, IsEyeDark), 12) << swimmer << "'s eyes";
    }

    // The start marker's ring shows on both sides of the resting boat; a tap just off it made it swell.
    for (const char* side : {"ring-left", "ring-right"}) {
        const auto [x, y] = at(side);
        EXPECT_GT(rest.CountNear(x, y, 6, IsWhite), 60) << side;
    }
    const auto [sx, sy] = at("start");
    const int reach = (at("beside-start").first - sx) * 3 / 4;
    const Picture nudge = run.Shot("nudge");
    EXPECT_GT(nudge.CountNear(sx, sy, reach, IsNudgeYellow), 800) << "the nudge";
    EXPECT_LT(rest.CountNear(sx, sy, reach, IsNudgeYellow), 100) << "over by the time the stroke begins";

    // The obstacle boat before the run: its narrow bow ahead along the route, its full stern behind.
    const auto [bowX, bowY] = at("obstacle-bow");
    const auto [sternX, sternY] = at("obstacle-stern");
    const auto notSea = [](const unsigned char* p) { return !IsSea(p); };
    const int bow = rest.CountNear(bowX, bowY, 16, notSea);
    const int stern = rest.CountNear(sternX, sternY, 16, notSea);
    EXPECT_LT(bow * 10, stern * 7) << "bow " << bow << " against stern " << stern;
}

// Starts the desktop game on a script with its output going to log; the child's id.
pid_t StartGame(const std::filesystem::path& script, const std::filesystem::path& data,
                const std::filesystem::path& log) {
    const std::string command = "exec '" + std::string(TIDEWATCH_DESKTOP_EXE) +
                                "' --size 270x480 --ad-latency 0 --data-dir '" + data.string() +
                                "' --script '" + script.string() + "' > '" + log.string() + "' 2>&1";
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// The number of the level the game opens on in the data folder, from its "[Desktop]: level N" line. The
// game scene loads behind the loading screen within its first half second.
int OpeningLevel(const std::filesystem::path& data) {
    const std::string command = "'" + std::string(TIDEWATCH_DESKTOP_EXE) +
                                "' --size 90x160 --frames 30 --fixed-dt --data-dir '" + data.string() +
                                "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return -1;
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    pclose(pipe);
    std::smatch found;
    const std::regex line(R"(\[Desktop\]: level (\d+)\n)");
    return std::regex_search(output, found, line) ? std::stoi(found[1]) : -1;
}

// Level 1 from a fresh data folder: accept on the consent panel, then the main menu's tap once the
// loading screen has gone.
const std::string FIRST_START = "level 1\nat 0.5 tap view 0.5 0.31\nat 3.0 tap view 0.5 0.5\n";

struct ProgressCase {
    const char* name;
    std::string script;
    // The line after which the game is killed; empty: the script quits the game itself.
    const char* killAfter;
    int openingLevel;
};

void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgressKept : public ::testing::TestWithParam<ProgressCase> {};

// However the game ends after a level was won or skipped, the next start opens on the level after it.
TEST_P(ProgressKept, TheNextStartOpensOnTheLevelAfter) {
    const ProgressCase& c = GetParam();
    const std::filesystem::path folder = std::filesystem::path(TIDEWATCH_RUN_DIR) / "progress" / c.name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "script.txt") << c.script;
    const std::filesystem::path log = folder / "output.txt";
    const pid_t game = StartGame(folder / "script.txt", folder / "data", log);
    ASSERT_GT(game, 0);
    int status = 0;
    if (c.killAfter[0] != '\0') {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() < giveUp && waitpid(game, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            seen = ReadText(log).find(c.killAfter) != std::string::npos;
        }
        // The write is handed to a background thread as the level changes; the game is killed as soon as
        // the file is in place (no file was there before), or after a while when it never comes.
        const auto noSave = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (seen && !std::filesystem::exists(folder / "data" / "save") &&
               std::chrono::steady_clock::now() < noSave)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ASSERT_TRUE(seen) << ReadText(log);
        EXPECT_TRUE(WIFSIGNALED(status)) << "killed before the script ended\n" << ReadText(log);
    } else {
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << ReadText(log);
    }
    EXPECT_EQ(OpeningLevel(folder / "data"), c.openingLevel) << ReadText(log);
}

INSTANTIATE_TEST_SUITE_P(
    WinAndSkip, ProgressKept,
    ::testing::Values(ProgressCase{"won_then_killed", FIRST_START + "at 3.9 stroke 10 0 -7 0 3\nend 120\n",
                                   "[Desktop]: level 1 won", 2},
                      ProgressCase{"won_then_escape",
                                   FIRST_START + "at 3.9 stroke 10 0 -7 0 3\nat 10.2 key Escape\nend 10.7\n",
                                   "", 2},
                      // The skip waits for the rewarded video's five seconds.
                      ProgressCase{"skipped_then_killed", FIRST_START + "at 3.3 key N\nend 120\n",
                                   "[Desktop]: level 2", 2}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// The colour of a screenshot element: the per-channel median of the pixels of a box (centre and half
// size) that lie within reach of its authored colour, which takes in blending and the renderer's own
// rounding; nothing when fewer than a handful are there.
std::optional<ColourVision::Rgb> DrawnColour(const Picture& p, std::pair<int, int> centre, int halfWidth,
                                             int halfHeight, const ColourVision::Rgb& authored) {
    constexpr double REACH = 60.0;
    std::array<std::vector<double>, 3> channels;
    for (int y = std::max(0, centre.second - halfHeight); y < std::min(p.height, centre.second + halfHeight);
         ++y)
        for (int x = std::max(0, centre.first - halfWidth); x < std::min(p.width, centre.first + halfWidth);
             ++x) {
            const unsigned char* px = p.At(x, y);
            const double d = std::hypot(px[0] - authored[0], px[1] - authored[1], px[2] - authored[2]);
            if (d > REACH)
                continue;
            for (size_t c = 0; c < 3; ++c)
                channels[c].push_back(px[c]);
        }
    if (channels[0].size() < 8)
        return std::nullopt;
    ColourVision::Rgb median{};
    for (size_t c = 0; c < 3; ++c) {
        std::vector<double>& values = channels[c];
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        median[c] = values[values.size() / 2];
    }
    return median;
}

// An authored 0-1 colour as 8-bit sRGB; a key share of the way from one to another.
ColourVision::Rgb Bytes(double r, double g, double b) {
    return {r * 255.0, g * 255.0, b * 255.0};
}
ColourVision::Rgb Mix(const ColourVision::Rgb& from, const ColourVision::Rgb& to, double share) {
    return {from[0] + (to[0] - from[0]) * share, from[1] + (to[1] - from[1]) * share,
            from[2] + (to[2] - from[2]) * share};
}

struct PaletteKeys {
    const char* name;
    bool safe;
    ColourVision::Rgb full, half, empty, dash;
};

// The game's authored keys (content/art/SeaColours.h), for finding each element on the shots.
const PaletteKeys DEFAULT_KEYS{"default",
                               false,
                               Bytes(0.30, 0.85, 0.35),
                               Bytes(1.0, 0.85, 0.20),
                               Bytes(0.92, 0.24, 0.20),
                               Bytes(1.0, 0.84, 0.22)};
const PaletteKeys SAFE_KEYS{"colour-blind",          true,
                            Bytes(0.0, 0.45, 0.70),  Bytes(0.95, 0.90, 0.25),
                            Bytes(0.80, 0.15, 0.45), Bytes(0.10, 0.10, 0.10)};

// The least CIE76 difference the ring's states, the path and the hazards keep from each other under
// every simulated deficiency with the colour-blind palette.
constexpr double LEAST_DELTA_E = 20.0;

// Level 4 played in each palette; the drawn ring states, path and route dashes are measured on the shots,
// seen through each simulated deficiency, and their differences printed. The safe palette keeps every pair
// apart.
TEST_F(ScriptedRun, TheColourBlindPaletteKeepsRingStatesPathAndHazardsApartUnderEachDeficiency) {
    using Deficiency = ColourVision::Deficiency;
    double leastSafe = 1e9;
    double leastDefault = 1e9;
    for (const PaletteKeys& keys : {DEFAULT_KEYS, SAFE_KEYS}) {
        // Stored before the start, as the settings switch stores it; Play keeps a later start's folder.
        const std::filesystem::path folder = std::filesystem::path(TIDEWATCH_RUN_DIR) / "colour-blind";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "data" / "prefs.json")
            << R"({"ints":{"settings_ColourBlindPalette":)" << (keys.safe ? 1 : 0)
            << R"(},"floats":{},"strings":{}})";
        const ScriptRun run = Play("colour-blind", "", 2);
        ExpectACleanRun(run);
        for (const char* name : {"near-swimmer", "far-swimmer", "route", "path"})
            ASSERT_TRUE(run.marks.count(name)) << name << "\n" << run.output;

        // The ring floats above its swimmer: on these shots about 29 px up, 30 px across.
        const auto ringOf = [&run](const char* swimmer) {
            const auto [x, y] = run.marks.at(swimmer);
            return std::pair<int, int>{x, y - 29};
        };
        const Picture before = run.Shot("before");
        const Picture drawing = run.Shot("drawing");
        const Picture late = run.Shot("late");
        // A tenth left on the late shot: the sweep is a fifth of the way from the empty key to the half one.
        const std::vector<std::pair<const char*, std::optional<ColourVision::Rgb>>> elements{
            {"full", DrawnColour(before, ringOf("far-swimmer"), 18, 18, keys.full)},
            {"half", DrawnColour(before, ringOf("near-swimmer"), 18, 18, keys.half)},
            {"late", DrawnColour(late, ringOf("near-swimmer"), 18, 18, Mix(keys.empty, keys.half, 0.2))},
            {"path", DrawnColour(drawing, run.marks.at("path"), 40, 12, Bytes(1.0, 1.0, 1.0))},
            {"hazard", DrawnColour(before, run.marks.at("route"), 50, 50, keys.dash)},
        };
        for (const auto& [name, colour] : elements)
            ASSERT_TRUE(colour.has_value()) << keys.name << " palette: no " << name << " on the shots";
        // The late state told by shape too: the exclamation inside the ring, absent at half.
        const auto markPixels = [&ringOf](const Picture& shot) {
            const auto [x, y] = ringOf("near-swimmer");
            return shot.CountNear(x, y, 8, IsWhite);
        };
        EXPECT_GT(markPixels(late), 12) << keys.name << " palette: the late mark";
        EXPECT_LT(markPixels(before), 3) << keys.name << " palette: no late mark at half";

        for (const Deficiency deficiency :
             {Deficiency::None, Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
            std::ostringstream row;
            row << keys.name << " palette, " << ColourVision::Name(deficiency) << ":";
            for (size_t a = 0; a < elements.size(); ++a)
                for (size_t b = a + 1; b < elements.size(); ++b) {
                    const double difference =
                        ColourVision::DeltaE(ColourVision::Simulate(*elements[a].second, deficiency),
                                             ColourVision::Simulate(*elements[b].second, deficiency));
                    row << " " << elements[a].first << "/" << elements[b].first << " " << std::fixed
                        << std::setprecision(1) << difference;
                    double& least = keys.safe ? leastSafe : leastDefault;
                    least = std::min(least, difference);
                    if (keys.safe) {
                        EXPECT_GE(difference, LEAST_DELTA_E)
                            << ColourVision::Name(deficiency) << ": " << elements[a].first << " and "
                            << elements[b].first;
                    }
                }
            std::cout << row.str() << "\n";
        }
    }
    std::cout << "least difference (CIE76): default palette " << leastDefault << ", colour-blind palette "
              << leastSafe << ", needed " << LEAST_DELTA_E << "\n";
    RecordProperty("least_delta_e_default", std::to_string(leastDefault));
    RecordProperty("least_delta_e_colour_blind", std::to_string(leastSafe));
}

} // namespace
