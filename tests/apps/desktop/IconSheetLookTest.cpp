/*
 * Draws the icons once onto one sheet, reads the pixels back and judges the pictures by counting
 * grey levels. The suite's setup opens the platform, paints each icon large and small in white on
 * black, and keeps the captured frame in static members. The tests then only cut cells out of that
 * frame, so they draw nothing and do not depend on each other's order. The same centre functions
 * serve painting and reading, which keeps the two in step. With a folder named in the environment,
 * the sheet is also written out as pictures for a person to look at.
 */
#include "apps/desktop/GameSprites.h"
#include "content/art/IconSprites.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "engine/platform/sdl/gles2/Screenshot.h"
#include "engine/platform/sdl/gles2/SpritePainter.h"
#include "engine/runtime/Log.h"
#include "tests/support/OffscreenEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Icons = Velora::Tidewatch::Content::IconSprites;

// The position in this list fixes an icon's place on the sheet. SHEET has room for two large rows
// of COLUMNS icons, so more than 16 would need a taller one.
const std::vector<const char*> ALL{
    Icons::SOUND_ON, Icons::SOUND_OFF, Icons::VIBRATION_ON, Icons::VIBRATION_OFF,
    Icons::STORE,    Icons::SETTINGS,  Icons::UNDO,         Icons::SKIP,
    Icons::REPLAY,   Icons::VIDEO,     Icons::STAR,         Icons::STAR_EMPTY,
    Icons::HAND,     Icons::CLOSE,     Icons::COIN,         Icons::LINK};

// The touch target's size on a 1080-wide screen, and 48 px.
constexpr int LARGE = 130;
constexpr int SMALL = 48;
constexpr int COLUMNS = 8;
// Leaves 10 px free on every side of a large icon, so a neighbour's edge does not reach into its
// square.
constexpr int CELL = LARGE + 20;
// 1200 x 368 px: two large rows of 150 and a strip of 68 at the bottom for the small icons.
constexpr glm::ivec2 SHEET{COLUMNS * CELL, 2 * CELL + SMALL + 20};

// A grey-level picture of one icon: 0 is the ground, 255 full white.
struct Cell {
    int size = 0;
    std::vector<int> level;
    // Counts the pixels that stand out from the ground. Levels up to 12 pass as ground, so the
    // faintest edge blending adds nothing to an icon's area.
    int Covered() const {
        int n = 0;
        for (int v : level)
            n += v > 12 ? 1 : 0;
        return n;
    }
};

// Every icon drawn white on black, large in two rows and small in a third, read back cell by cell.
class IconSheet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestSupport::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = SHEET;
        settings.vsync = false;
        platform = new Engine::SdlPlatform;
        ASSERT_TRUE(platform->Open(settings));
        Engine::Gles2Renderer renderer;
        ASSERT_TRUE(renderer.Init(platform->Dialect(), Engine::Gles2Renderer::DEFAULT_FONT));
        Engine::SpriteLibrary library;
        GameSprites::Define(library);
        // Has to be listening before the icons are painted, because a missing picture shows up as
        // a warning in the log.
        Engine::LogCapture log(true);
        renderer.BeginFrame(SHEET, {0.0f, 0.0f, 0.0f, 1.0f});
        Engine::ScreenBatch& batch = renderer.Screen();
        batch.Begin(SHEET);
        for (size_t i = 0; i < ALL.size(); ++i) {
            const Engine::SpriteShape& shape = library.Find(ALL[i]);
            // The two vectors reach from the centre to the edges, hence the halves: 65 px each way
            // make 130.
            Engine::SpritePainter::Paint(batch, shape, LargeCentre(i), {LARGE * 0.5f, 0.0f},
                                         {0.0f, LARGE * 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
            Engine::SpritePainter::Paint(batch, shape, SmallCentre(i), {SMALL * 0.5f, 0.0f},
                                         {0.0f, SMALL * 0.5f}, {1.0f, 1.0f, 1.0f, 1.0f});
        }
        batch.End();
        missing = log.Count("no procedural picture", Engine::LogLevel::Warning);
        frame = new std::vector<uint8_t>;
        // Taken before DrawOnButtons paints over the same screen; the tests need the plain white
        // on black.
        Engine::Screenshot::Capture(SHEET, *frame);
        if (const char* folder = std::getenv("TIDEWATCH_LOOK_DIR")) {
            Engine::Screenshot::WritePng(std::string(folder) + "/icons.png", SHEET);
            DrawOnButtons(renderer, library);
            Engine::Screenshot::WritePng(std::string(folder) + "/icons-on-buttons.png", SHEET);
        }
    }
    // To look at: the icons tinted as the pages show them, on round buttons over the sea.
    static void DrawOnButtons(Engine::Gles2Renderer& renderer, Engine::SpriteLibrary& library) {
        renderer.BeginFrame(SHEET, {0.1f, 0.62f, 0.7f, 1.0f});
        Engine::ScreenBatch& batch = renderer.Screen();
        batch.Begin(SHEET);
        const Engine::Color button{0.05f, 0.33f, 0.45f, 0.92f};
        const Engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
        for (size_t i = 0; i < ALL.size(); ++i) {
            // The empty star stays white; only the full star and the coin are tinted.
            const bool golden = ALL[i] == Icons::STAR || ALL[i] == Icons::COIN;
            for (const auto& [centre, size] : {std::pair{LargeCentre(i), static_cast<float>(LARGE)},
                                               std::pair{SmallCentre(i), static_cast<float>(SMALL)}}) {
                const glm::vec2 right{size * 0.5f, 0.0f};
                const glm::vec2 up{0.0f, size * 0.5f};
                Engine::SpritePainter::Paint(batch, library.Find("RoundedRect"), centre, right, up, button);
                // Painted after its button so that it lies on top, and at 0.8 of the size: 104 px
                // on a button of 130.
                Engine::SpritePainter::Paint(batch, library.Find(ALL[i]), centre, right * 0.8f, up * 0.8f,
                                             golden ? gold : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            }
        }
        batch.End();
    }
    // Deleting a null pointer does nothing, so this also works when the setup stopped early.
    static void TearDownTestSuite() {
        delete frame;
        delete platform;
    }

    // Rows fill from the top while y counts from the bottom. Icon 0 lands at (75, 293), and icon
    // 9, the second of the second row, at (225, 143).
    static glm::vec2 LargeCentre(size_t i) {
        const float x = static_cast<float>(i % COLUMNS) * CELL + CELL * 0.5f;
        const float y = static_cast<float>(SHEET.y) - (static_cast<float>(i / COLUMNS) + 0.5f) * CELL;
        return {x, y};
    }
    // One row along the bottom in steps of 58 px: icon 0 is centred at (34, 34), icon 1 at (92,
    // 34). The sixteenth ends at x = 928, well inside the sheet.
    static glm::vec2 SmallCentre(size_t i) {
        return {static_cast<float>(i) * (SMALL + 10) + SMALL * 0.5f + 10.0f, SMALL * 0.5f + 10.0f};
    }
    // The icon's own square, from the sheet (origin bottom left).
    static Cell Read(glm::vec2 centre, int size) {
        Cell cell;
        cell.size = size;
        const int x0 = static_cast<int>(centre.x) - size / 2;
        const int y0 = static_cast<int>(centre.y) - size / 2;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                // The captured rows start at the top, so y is turned over: y = 0 is row 367. A
                // pixel takes four bytes, and the first is enough because white on black has equal
                // colour channels.
                const size_t at =
                    (static_cast<size_t>(SHEET.y - 1 - y) * SHEET.x + static_cast<size_t>(x)) * 4;
                cell.level.push_back((*frame)[at]);
            }
        return cell;
    }

    // Filled once by the suite's setup and read by all its tests, which must leave the frame as it
    // is.
    static inline Engine::SdlPlatform* platform = nullptr;
    static inline std::vector<uint8_t>* frame = nullptr;
    static inline size_t missing = 0;
};

TEST_F(IconSheet, EveryIconIsDefinedAndDrawsAShapeNotItsBox) {
    EXPECT_EQ(missing, 0u);
    for (size_t i = 0; i < ALL.size(); ++i)
        for (const int size : {LARGE, SMALL}) {
            const Cell cell = Read(size == LARGE ? LargeCentre(i) : SmallCentre(i), size);
            // As a share of the square, so that one pair of limits fits both sizes. Too little ink
            // means an empty or nearly empty picture, too much means a filled box; at 130 px the
            // limits are 2028 and 12675 pixels.
            const float share = static_cast<float>(cell.Covered()) / static_cast<float>(size * size);
            EXPECT_GT(share, 0.12f) << ALL[i] << " at " << size << " px";
            EXPECT_LT(share, 0.75f) << ALL[i] << " at " << size << " px";
        }
}

TEST_F(IconSheet, NoTwoIconsLookAlike) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < ALL.size(); ++i)
        cells.push_back(Read(LargeCentre(i), LARGE));
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b) {
            // Counts pixels that differ by more than 96 levels, so slight differences in edge
            // blending do not make two icons distinct. The bar is 676 pixels, 4% of the large
            // square.
            int differing = 0;
            for (size_t p = 0; p < cells[a].level.size(); ++p)
                differing += std::abs(cells[a].level[p] - cells[b].level[p]) > 96 ? 1 : 0;
            EXPECT_GT(differing, LARGE * LARGE / 25) << ALL[a] << " and " << ALL[b];
        }
}

// Crisp edges: at the large size only a thin band along each outline is half-toned, and at 48 px the
// strokes still hold solid white. Grey tones drawn on purpose fill areas, so their levels are common;
// an edge's blend spreads thinly over many levels.
TEST_F(IconSheet, EdgesAreSharpAndStrokesSurviveTheSmallSize) {
    for (size_t i = 0; i < ALL.size(); ++i) {
        const Cell large = Read(LargeCentre(i), LARGE);
        std::array<int, 256> histogram{};
        for (int v : large.level)
            ++histogram[static_cast<size_t>(v)];
        const int covered = large.Covered();
        int halfTone = 0;
        // Leaves out the ground below 13 and the near-white from 243 up; the levels between are
        // either blending or intended grey.
        for (int v = 13; v < 243; ++v) {
            int near = 0;
            for (int w = std::max(v - 2, 0); w <= std::min(v + 2, 255); ++w)
                near += histogram[static_cast<size_t>(w)];
            // A level is rare when it and its two neighbours on either side hold under 2% of the
            // covered pixels. With 5000 covered, a window of fewer than 100 counts as edge blend,
            // while a grey area fills its window and is passed over.
            if (near * 50 < covered)
                halfTone += histogram[static_cast<size_t>(v)];
        }
        // An empty icon fails here as well, since 0 is not less than 0.
        EXPECT_LT(halfTone, covered / 5) << ALL[i] << ": " << halfTone << " half-tone pixels of " << covered;
        const Cell small = Read(SmallCentre(i), SMALL);
        int smallSolid = 0;
        for (int v : small.level)
            smallSolid += v >= 243 ? 1 : 0;
        // A stroke thinner than a pixel would be blended grey throughout, so over a quarter of the
        // covered pixels must be near white.
        EXPECT_GT(smallSolid, small.Covered() / 4) << ALL[i] << " at 48 px";
    }
}

} // namespace
