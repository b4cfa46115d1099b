/*
 * Starts the built desktop executable as a separate process without a visible window and judges it
 * from outside, by its exit code, its printed lines and its screenshots. Two parameterised suites
 * cover command lines and input scripts, while the DesktopRun tests look at whole runs of the
 * game. Those share one reference run, made before the first of them, whose output and picture
 * several tests examine or compare with a run of their own. Runs that need a different starting
 * state get a separate data folder.
 */
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "tests/support/AnsweredConsent.h"
#include "tests/support/OffscreenEnvironment.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// What one run left behind. An exit code of -1 means that the command did not end with a code of
// its own, and no case expects that value.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the desktop executable offscreen with the given arguments, collecting what it prints.
RunResult RunDesktop(const std::string& arguments, const std::string& environment = "") {
    // Must come before the command starts, because a child process gets the environment as it
    // stands at that moment.
    TestSupport::UseOffscreenEnvironment();
    // One folder serves every call in this process, and each run overwrites the log, so the output
    // is read into the result before returning.
    static const TestSupport::TemporaryFolder folder("desktop-run");
    const std::string log = folder.Text() + "/output.txt";
    // The environment text stands before the executable as a shell assignment, such as
    // SDL_AUDIODRIVER=alsa, and so holds for this run only. The arguments are split by the shell:
    // a caller must quote paths itself, and '' passes an empty argument.
    const std::string command =
        environment + " '" + std::string(TIDEWATCH_DESKTOP_EXE) + "' " + arguments + " > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    RunResult result;
    // The returned value is a wait status, not the exit code, which has to be unpacked from it.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

// Lines of the output that contain text.
size_t CountLines(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    // Counts lines, not matches: a line that holds the text twice adds one.
    size_t count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// A picture as three bytes a pixel, row after row from the top. An empty rgb means that it could
// not be loaded.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // The caller keeps x and y inside the picture; nothing is checked here. In a picture 270 wide,
    // the pixel at 60, 10 starts at byte (10 * 270 + 60) * 3 = 8280.
    const unsigned char* At(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
};

Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    // The last argument asks for three channels whatever the file holds, so an alpha channel is
    // dropped and the size computed below is right. The variable channels receives the file's own
    // count.
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels != nullptr) {
        image.rgb.assign(pixels, pixels + image.width * image.height * 3);
        stbi_image_free(pixels);
    }
    return image;
}

// Green and blue must each exceed red by more than 60, and green must pass 110. So 40, 150, 170
// counts as sea, while white does not, as its green is no higher than its red. The sums are made
// as int and cannot wrap around at 255.
bool IsSea(const unsigned char* p) {
    return p[1] > p[0] + 60 && p[2] > p[0] + 60 && p[1] > 110;
}

// A command line as the shell sees it, the exit code it must give and a text that its output must
// contain.
struct ExitCase {
    const char* arguments;
    int exitCode;
    const char* says;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "arguments", c.arguments, "exitCode", c.exitCode, "says", c.says);
}

class DesktopCommandLine : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DesktopCommandLine, AnswersWithTheRightExitCode) {
    const RunResult run = RunDesktop(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

// Beyond plain mistakes, the cases hold values that a loose number check would accept: nan, which
// compares false with both ends of a range, inf, and 0.5x, whose beginning is a valid number. The
// last case has well-formed options and fails only when the game starts, with the same code 2.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DesktopCommandLine,
    ::testing::Values(
        ExitCase{"--help", 0, "usage: tidewatch"}, ExitCase{"--version", 0, "tidewatch "},
        ExitCase{"--bogus", 2, "unknown option \"--bogus\""}, ExitCase{"--size", 2, "needs a value"},
        ExitCase{"--size 0x100", 2, "--size wants"}, ExitCase{"--size 100", 2, "--size wants"},
        ExitCase{"--size 10x10x10", 2, "--size wants"}, ExitCase{"--frames 0", 2, "--frames wants"},
        ExitCase{"--frames -3", 2, "--frames wants"}, ExitCase{"--frames 2.5", 2, "--frames wants"},
        ExitCase{"--data-dir ''", 2, "--data-dir needs"}, ExitCase{"--level 0", 2, "--level wants"},
        ExitCase{"--script", 2, "needs a value"}, ExitCase{"--script ''", 2, "--script needs a file"},
        ExitCase{"--screenshot-dir ''", 2, "--screenshot-dir needs"},
        ExitCase{"--script /no/such/script.txt", 2, "cannot read /no/such/script.txt: no such file"},
        ExitCase{"--script /tmp", 2, "not a file"},
        ExitCase{"--screenshot last.png", 2, "--screenshot needs --frames"},
        ExitCase{"--content-dir ''", 2, "--content-dir needs a folder"},
        ExitCase{"--ads", 2, "needs a value"},
        ExitCase{"--ads admob", 2, "--ads wants dummy, network or off"},
        ExitCase{"--ads ''", 2, "--ads wants"}, ExitCase{"--ad-fill 1.5", 2, "--ad-fill wants a share"},
        ExitCase{"--ad-fill -0.1", 2, "--ad-fill wants"}, ExitCase{"--ad-fill nan", 2, "--ad-fill wants"},
        ExitCase{"--ad-fill 0.5x", 2, "--ad-fill wants"},
        ExitCase{"--ad-latency -1", 2, "--ad-latency wants"},
        ExitCase{"--ad-latency inf", 2, "--ad-latency wants"}, ExitCase{"--ad-latency", 2, "needs a value"},
        ExitCase{"--content-dir /no/such/folder --frames 1", 2, "cannot start: the content folder"}));

// Shares one finished run among its tests, so the game is not started again for each of them. The
// tests only read that run and write their own files under other names.
class DesktopRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        temporary = new TestSupport::TemporaryFolder("desktop");
        folder = new std::string(temporary->Text());
        // A returning player: the loading screen goes without a consent panel.
        TestSupport::StoreAnsweredConsent(*folder + "/data");
        // Comes last, because the arguments are built from the folder and the run must find the
        // stored consent.
        esRun = new RunResult(RunDesktop(Arguments("es.png")));
    }
    static void TearDownTestSuite() {
        delete esRun;
        delete folder;
        delete temporary;
    }
    // Past the loading screen (at least two seconds, then its fade) into the main menu.
    static constexpr int FRAMES = 200;
    // Runs that use these arguments differ only in the screenshot's name and share one data
    // folder. At sixty frames a second, 200 frames are about 3.3 seconds, enough to leave the
    // loading screen.
    static std::string Arguments(const std::string& shot) {
        return "--size 270x480 --frames " + std::to_string(FRAMES) + " --fixed-dt --no-vsync --data-dir '" +
               *folder + "/data' --screenshot '" + *folder + "/" + shot + "'";
    }
    static TestSupport::TemporaryFolder* temporary;
    static std::string* folder;
    static RunResult* esRun;
};

// These stay null until SetUpTestSuite fills them, so no folder is made and no game started while
// the program's own statics are being set up.
TestSupport::TemporaryFolder* DesktopRun::temporary = nullptr;

std::string* DesktopRun::folder = nullptr;
RunResult* DesktopRun::esRun = nullptr;

TEST_F(DesktopRun, RunsItsFramesAndWritesTheScreenshot) {
    ASSERT_EQ(esRun->exitCode, 0) << esRun->output;
    EXPECT_NE(esRun->output.find("OpenGL ES 2.0"), std::string::npos) << esRun->output;
    EXPECT_NE(esRun->output.find(std::to_string(FRAMES) + " frames at 270x480: median frame"),
              std::string::npos)
        << esRun->output;
    EXPECT_TRUE(std::filesystem::is_directory(*folder + "/data"));
    const Image shot = LoadPng(*folder + "/es.png");
    ASSERT_EQ(shot.width, 270);
    ASSERT_EQ(shot.height, 480);
}

TEST_F(DesktopRun, TheSeaDominatesAndTheLevelLabelShows) {
    const Image shot = LoadPng(*folder + "/es.png");
    ASSERT_FALSE(shot.rgb.empty());
    int sea = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            sea += IsSea(shot.At(x, y)) ? 1 : 0;
    // At 270 by 480 this asks for more than 77760 of 129600 pixels. Multiplying before dividing
    // keeps the whole-number result exact.
    EXPECT_GT(sea, shot.width * shot.height * 6 / 10);
    // White lettering at the top centre (rows counted from the top of the image).
    int white = 0;
    // The window is 150 columns wide and centred: its edges at 60 and 210 lie evenly around column
    // 135, the middle of the picture.
    for (int y = 10; y < 60; ++y)
        for (int x = 60; x < 210; ++x) {
            const unsigned char* p = shot.At(x, y);
            white += (p[0] > 220 && p[1] > 220 && p[2] > 220) ? 1 : 0;
        }
    EXPECT_GT(white, 40);
}

// The second run starts on the data folder that the first one used, so the picture must not depend
// on anything left there either.
TEST_F(DesktopRun, FixedFrameRunsRepeatExactly) {
    ASSERT_EQ(RunDesktop(Arguments("again.png")).exitCode, 0);
    const Image a = LoadPng(*folder + "/es.png");
    const Image b = LoadPng(*folder + "/again.png");
    // Two pictures that both failed to load would compare as equal, so an empty one is ruled out
    // first.
    ASSERT_FALSE(a.rgb.empty());
    EXPECT_TRUE(a.rgb == b.rgb);
}

TEST_F(DesktopRun, DesktopGlDrawsTheSameFrame) {
    const RunResult run = RunDesktop(Arguments("desktop.png") + " --desktop-gl");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image a = LoadPng(*folder + "/es.png");
    const Image b = LoadPng(*folder + "/desktop.png");
    // Equal sizes are required before the loop, which uses one index for both pictures.
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    double difference = 0.0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
        difference += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
    // The mean difference must stay below one step of 255 per colour byte, which leaves room for
    // small rounding differences between the two drivers. If both pictures were empty, the
    // division would give not-a-number, which is not less than 1, and the test would still fail.
    EXPECT_LT(difference / static_cast<double>(a.rgb.size()), 1.0);
}

TEST_F(DesktopRun, TheFirstFrameShownIsDrawnAndEveryShaderFollowsOneStepAFrame) {
    // A single frame on a data folder of its own, without --fixed-dt and without a stored consent,
    // as on a first start.
    const RunResult first = RunDesktop("--size 270x480 --frames 1 --no-vsync --data-dir '" + *folder +
                                       "/first-data' --screenshot '" + *folder + "/first.png'");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(CountLines(first.output, "[Desktop]: first frame shown "), 1u) << first.output;
    const Image shot = LoadPng(*folder + "/first.png");
    ASSERT_FALSE(shot.rgb.empty());
    int black = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = shot.At(x, y);
            // Near black counts as black: all three channels below 16. At this size, fewer than
            // 12960 such pixels may appear.
            black += (p[0] < 16 && p[1] < 16 && p[2] < 16) ? 1 : 0;
        }
    EXPECT_LT(black, shot.width * shot.height / 10) << "the first frame is drawn, not left black";
    // One warm-up step after each swap: done a fraction of a second in, long before a two-second
    // loading screen ends.
    const std::string compiled = "[Renderer]: every shader is compiled, ";
    // This looks at the shared run, since a run of one frame ends too early for the shaders to be
    // finished.
    const size_t at = esRun->output.find(compiled);
    ASSERT_NE(at, std::string::npos) << esRun->output;
    // The number is read from right after the found text, and reading stops at the first character
    // that is not part of it.
    EXPECT_LE(std::stoi(esRun->output.substr(at + compiled.size())), Engine::SceneRenderer::WARM_UP_STEPS)
        << esRun->output;
}

TEST_F(DesktopRun, RunsSilentlyWithoutAnAudioDevice) {
    // SDL has no driver of this name, so opening the audio fails on any machine, with or without a
    // sound card.
    const RunResult run = RunDesktop(Arguments("silent.png"), "SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "running silently"), 1u) << run.output;
}

TEST_F(DesktopRun, AnIdleMenuIsPacedToSixtyFramesASecond) {
    // The offscreen driver has no vertical sync: only the pacing holds the loop back, so 180 frames of
    // the loading screen and then the main menu take at least three seconds. Its processor use is
    // measured by IdleMenuCpuBench.
    TestSupport::StoreAnsweredConsent(*folder + "/paced-data");
    // The steady clock is not moved by changes to the system time, which could otherwise falsify
    // the measurement.
    const auto start = std::chrono::steady_clock::now();
    const RunResult run =
        RunDesktop("--size 90x160 --frames 180 --no-vsync --data-dir '" + *folder + "/paced-data'");
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Between 180 frames lie 179 intervals, so the least time is 179 / 60, about 2.98 seconds.
    // Starting the program counts too, and a slow machine takes longer, so only a lower limit is
    // checked.
    EXPECT_GE(wallSeconds, 179.0 / 60.0);
}

TEST_F(DesktopRun, AFailedAlsaSearchSaysSoOnceWithoutAlsasOwnLines) {
    // Without a sound card ALSA's search fails; with one, the game plays and ALSA has nothing to say.
    const RunResult run = RunDesktop(Arguments("alsa.png"), "SDL_AUDIODRIVER=alsa");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "ALSA lib"), 0u) << run.output;
    // Either line may appear, depending on the machine, but the sum of 1 demands exactly one of
    // them, once.
    EXPECT_EQ(CountLines(run.output, "running silently") + CountLines(run.output, "audio on alsa"), 1u)
        << run.output;
}

TEST_F(DesktopRun, ADataFolderThatCannotBeMadeIsReportedOnce) {
    // A plain file stands where the parent folder would have to be, so the data folder below it
    // cannot be created, whatever the user's rights.
    const std::string blocker = *folder + "/a-file";
    std::ofstream(blocker) << "not a folder";
    // No answer can be kept there: the consent panel is up, and the save opens once it is answered.
    const std::string script = *folder + "/accept.txt";
    // View positions run from 0 to 1 with y counted from the bottom, so the tap lands in the
    // middle, a little under a third of the way up. The unnamed stream closes at the end of the
    // statement, so the script is complete on disk before the game reads it.
    std::ofstream(script) << "at 0.5 tap view 0.5 0.31\nend 1.5\n";
    const RunResult run =
        RunDesktop("--size 90x160 --script '" + script + "' --data-dir '" + blocker + "/data'");
    EXPECT_EQ(run.exitCode, 0) << "the game plays on\n" << run.output;
    EXPECT_EQ(CountLines(run.output, "could not create the data directory"), 1u) << run.output;
    // This line shows that the run got past the consent panel and into the game in spite of the
    // failed folder.
    EXPECT_EQ(CountLines(run.output, "[Desktop]: level 1"), 1u) << run.output;
}

TEST_F(DesktopRun, ADamagedSaveIsNotReportedAsLoaded) {
    const std::string data = *folder + "/damaged-data";
    // The folder has to exist first: an output stream creates a missing file but not a missing
    // folder.
    std::filesystem::create_directories(data);
    std::ofstream(data + "/save") << "not a save";
    TestSupport::StoreAnsweredConsent(data);
    // The game scene, which opens the save, loads behind the loading screen in its first second.
    const RunResult run = RunDesktop("--size 90x160 --frames 60 --fixed-dt --data-dir '" + data + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "kept aside"), 1u) << run.output;
    EXPECT_EQ(CountLines(run.output, "Save is loaded!"), 0u) << run.output;
}

// A script, the exit code it must lead to and a text that the output must hold on one line only.
// The label appears just in failure messages.
struct ScriptCase {
    const char* label;
    const char* script;
    int exitCode;
    const char* says;
};

void PrintTo(const ScriptCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "script", c.script, "exitCode", c.exitCode, "says",
                             c.says);
}

class DesktopScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DesktopScript, RunsAndAnswersWithTheRightExitCode) {
    // All cases run in one process share this folder: the script file is overwritten each time,
    // while the data folder carries over to the next case.
    static const TestSupport::TemporaryFolder folder("desktop-script");
    const std::string file = folder.Text() + "/script.txt";
    std::ofstream(file) << GetParam().script;
    // No --frames is given, so the script's own end decides how long the game runs.
    const RunResult run = RunDesktop("--size 90x160 --data-dir '" + folder.Text() + "/data' --script '" +
                                     file + "' --screenshot-dir '" + folder.Text() + "/shots'");
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << GetParam().label << "\n" << run.output;
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << GetParam().label << "\n" << run.output;
    // Together with the check above, which needs the text at least once, this means exactly one
    // line holds it.
    EXPECT_LE(CountLines(run.output, GetParam().says), 1u) << GetParam().label << ": said once\n"
                                                           << run.output;
}

// The numbers follow from the scripts: 0.5 seconds at sixty frames a second are 30 frames, and
// 0.25 of a width of 90 is 22.5, reported as pixel 23, with view height 1 as row 0. A script that
// cannot be parsed gives 2, while one that runs but misses its expectation gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopScript,
    ::testing::Values(ScriptCase{"a broken line names itself", "end 1\nat 0.5 hop world 0 0\n", 2,
                                 "line 2: unknown action \"hop\""},
                      ScriptCase{"a run reports its frames", "at 0.1 tap view 0.5 0.5\nend 0.5\n", 0,
                                 "30 frames at 90x160: median frame"},
                      ScriptCase{"screenshots are written where asked", "at 0.2 shot first\nend 0.3\n", 0,
                                 "shots/first.png"},
                      ScriptCase{"marks say where they lie on the pictures",
                                 "mark corner view 0.25 1\nend 0.1\n", 0, "mark corner at pixel 23 0"},
                      ScriptCase{"an expectation that fails fails the run", "expect lost\nend 0.2\n", 1,
                                 "expect lost (line 1): failed"}));

} // namespace
