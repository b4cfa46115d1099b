/*
 * Draws the loading screen, the consent panel and the floating message offscreen, in a portrait
 * and a landscape size, and judges them by the pixels read back. The fixture opens the platform,
 * then the renderer, then the runtime; a test instantiates its templates, initialises the
 * components that need it and runs some frames. Frames leaves its last picture in a shared buffer,
 * so it must run before At or Count look at anything. RectOf gives the places to look at by object
 * name, which ties the tests to the names used in the templates.
 */
#include "content/art/WindowColours.h"
#include "content/templates/ConsentPanelTemplate.h"
#include "content/templates/LoadingScreenTemplate.h"
#include "content/templates/MessageWindowTemplate.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/platform/sdl/gles2/Screenshot.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/OffscreenEnvironment.h"
#include "velora/loading/LoadingGraphics.h"
#include "velora/message/FloatingMessage.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {
namespace {

using Pixel = std::array<int, 3>;

// The start-up windows drawn by the desktop renderer on an offscreen window of the parameter's size.
// With TIDEWATCH_LOOK_DIR set, each drawn frame is also written there as a PNG to look at.
class WindowLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // Every tick advances by this fixed step, so a frame count stands for the same time on any
    // machine: 30 frames are half a second.
    static constexpr float FRAME = 1.0f / 60.0f;

    // The order matters: the environment is set before SDL starts, and the renderer asks the open
    // platform for its dialect. A failed ASSERT leaves SetUp early, and GoogleTest then skips the
    // test body but still calls TearDown.
    void SetUp() override {
        TestSupport::UseOffscreenEnvironment();
        Engine::SdlWindowSettings settings;
        settings.size = GetParam();
        settings.vsync = false;
        ASSERT_TRUE(platform.Open(settings));
        platform.SetUseFrameClock(true);
        ASSERT_TRUE(renderer.Init(platform.Dialect()));
        runtime = std::make_unique<Engine::Runtime>(platform);
        renderer.UseFontMetricsForText();
        // The scene must be registered and opened before ActiveScene can take the object that
        // carries the Tween component.
        runtime->Scenes().AddToBuild({"Loading", {}, 0});
        runtime->Scenes().OpenFirstScene();
        runtime->Scenes().ActiveScene().CreateObject("Tween").AddComponent<Tween>();
        Tween::Initialise(300, 30, 0, false);
    }
    // Ends the runtime while the platform it was built on is still alive. After an early exit from
    // SetUp the pointer is null and the reset does nothing.
    void TearDown() override { runtime.reset(); }

    Engine::SceneObject& Make(const Engine::Template& source) { return Engine::Instantiate(source); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Tick(FRAME);
            // The time given to Draw starts again from 0 with each call of Frames, whereas the
            // runtime carries on from where it was.
            renderer.Draw(platform.ScreenSize(), static_cast<float>(i) * FRAME);
        }
        // Only the last frame is read back, replacing the picture of an earlier call.
        Engine::Screenshot::Capture(platform.ScreenSize(), frame);
    }
    void Save(const std::string& name) const {
        const char* folder = std::getenv("TIDEWATCH_LOOK_DIR");
        if (folder == nullptr)
            return;
        const glm::ivec2 size = platform.ScreenSize();
        // The size is part of the file name, as in loading-540x960.png, so the runs for the two
        // sizes do not overwrite each other.
        Engine::Screenshot::WritePng(std::string(folder) + "/" + name + "-" + std::to_string(size.x) + "x" +
                                         std::to_string(size.y) + ".png",
                                     size);
    }

    // The screen rectangle (pixels, origin bottom left) of a named object of the windows.
    Engine::Rect RectOf(const char* name) {
        // The persistent scene is searched first, so it wins if both scenes hold an object of this
        // name.
        Engine::SceneObject* object = runtime->Scenes().PersistentScene().Find(name);
        if (object == nullptr)
            object = runtime->Scenes().ActiveScene().Find(name);
        // ASSERT cannot be used in a function that returns a value. A missing object is reported
        // here and the default rectangle is returned, which lets the test go on without following
        // a null pointer.
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? Engine::RectTransform::Of(*object).WorldRect() : Engine::Rect{};
    }
    Pixel At(glm::vec2 point) const {
        const glm::ivec2 size = platform.ScreenSize();
        const int x = std::clamp(static_cast<int>(point.x), 0, size.x - 1);
        const int y = std::clamp(static_cast<int>(point.y), 0, size.y - 1);
        // The rows of the buffer run from the top while points count from the bottom, hence the
        // flip. In a 540x960 window the point (27, 912) is in row 47, so its pixel is 47 * 540 +
        // 27 = 25407 and starts at byte 101628. Each pixel has four bytes, of which the first
        // three are returned.
        const size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + x) * 4;
        return {frame[i], frame[i + 1], frame[i + 2]};
    }
    // How many pixels of the rectangle pass the test.
    int Count(const Engine::Rect& rect, const std::function<bool(const Pixel&)>& test) const {
        int count = 0;
        // Both ends are cut to whole pixels and the upper one is left out: a minimum of 10.7 and a
        // size of 5 cover 10 to 14. Parts of the rectangle off the screen are not skipped, as At
        // clamps them to the nearest edge pixel.
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.min.y + rect.size.y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.min.x + rect.size.x); ++x)
                count += test(At({x, y})) ? 1 : 0;
        return count;
    }

    Engine::SdlPlatform platform;
    Engine::SceneRenderer renderer;
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<uint8_t> frame;
};

// Within a few steps of a colour on every channel.
std::function<bool(const Pixel&)> Near(const Engine::Color& color, int tolerance = 14) {
    // The colour is captured by copy because the returned function outlives the arguments. A
    // channel of 0.5 becomes 128 after rounding, so with the default tolerance it matches 114 to
    // 142. Alpha is not compared.
    return [color, tolerance](const Pixel& p) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - static_cast<int>(color[c] * 255.0f + 0.5f)) > tolerance)
                return false;
        return true;
    };
}

bool IsWhite(const Pixel& p) {
    return p[0] > 225 && p[1] > 225 && p[2] > 225;
}

bool IsDark(const Pixel& p) {
    return p[0] < 110 && p[1] < 130 && p[2] < 140;
}

bool IsOrange(const Pixel& p) {
    return p[0] > 200 && p[1] > 90 && p[1] < 170 && p[2] < 90;
}

// Compares the channels with each other rather than with a fixed colour, so lighter and darker
// shades of the water both pass.
bool IsSea(const Pixel& p) {
    return p[1] > p[0] + 60 && p[2] > p[0] + 60;
}

glm::vec2 Centre(const Engine::Rect& rect) {
    return rect.min + rect.size * 0.5f;
}

TEST_P(WindowLook, TheLoadingScreenShowsTheNameTheBoatOnTheWaveAndTheLoadingText) {
    Engine::SceneObject& screen = Make(LoadingScreenTemplate());
    screen.GetComponent<LoadingGraphics>()->Initialise();
    Frames(30);
    Save("loading");

    const glm::vec2 size(platform.ScreenSize());
    EXPECT_TRUE(IsSea(At({size.x * 0.05f, size.y * 0.95f}))) << "the sea above";
    EXPECT_TRUE(IsSea(At({size.x * 0.05f, size.y * 0.05f}))) << "the water below";
    EXPECT_GT(Count(RectOf("Title"), IsWhite), 200) << "the name's letters";
    EXPECT_GT(Count(RectOf("Loading Text"), IsWhite), 50) << "the loading text";
    const Engine::Rect boat = RectOf("Boat");
    // The hull's share is taken from the boat's rectangle, so the bound grows with the window,
    // unlike the fixed counts for the letters.
    EXPECT_GT(Count(boat, IsOrange), static_cast<int>(boat.size.x * boat.size.y * 0.1f)) << "the hull";
}

TEST_P(WindowLook, TheBoatBobsWhileTheGameIsPaused) {
    Make(LoadingScreenTemplate()).GetComponent<LoadingGraphics>()->Initialise();
    // With the time scale at 0, anything that moves on scaled time stands still. The boat must
    // therefore bob on unscaled time, or the two rectangles below would be equal.
    Engine::Time::SetTimeScale(0.0f);
    Frames(2);
    const Engine::Rect before = RectOf("Boat");
    Frames(36);
    const Engine::Rect after = RectOf("Boat");
    EXPECT_GT(std::abs(after.min.y - before.min.y), 2.0f);
}

TEST_P(WindowLook, TheConsentPanelShowsItsTextLinksAndAcceptButtonOverTheLoadingScreen) {
    Make(LoadingScreenTemplate()).GetComponent<LoadingGraphics>()->Initialise();
    Make(ConsentPanelTemplate());
    Frames(3);
    Save("consent");

    const Engine::Rect panel = RectOf("Panel");
    const glm::vec2 size(platform.ScreenSize());
    EXPECT_TRUE(Near(WindowColours::PANEL)(At({Centre(panel).x, Centre(panel).y - panel.size.y * 0.02f})))
        << "the panel between its text and its links";
    // Rectangles start at their lower left corner, so this point is 4 pixels inside the left edge
    // at half height. The next check, 1 pixel in from the corner itself, must miss the panel
    // because the corner is rounded away.
    EXPECT_TRUE(Near(WindowColours::PANEL)(At(panel.min + glm::vec2(4.0f, panel.size.y * 0.5f))))
        << "the panel's edge";
    EXPECT_FALSE(Near(WindowColours::PANEL)(At(panel.min + glm::vec2(1.0f, 1.0f)))) << "a rounded corner";
    EXPECT_FALSE(Near(WindowColours::LOADING_SEA)(At({size.x * 0.02f, size.y * 0.98f})))
        << "the loading screen is shaded";
    EXPECT_GT(Count(RectOf("Title"), IsDark), 200) << "the title's letters";
    for (const char* link : {"Terms Of Use", "Privacy Policy"}) {
        const Engine::Rect rect = RectOf(link);
        EXPECT_TRUE(Near(WindowColours::LINK_FILL)(At({rect.min.x + rect.size.x * 0.08f, Centre(rect).y})))
            << link << " inside";
        // The wider tolerance also counts pixels where the thin letters and outline blend into the
        // fill.
        EXPECT_GT(Count(rect, Near(WindowColours::LINK, 30)), 300) << link << " label and outline";
    }
    const Engine::Rect accept = RectOf("Accept");
    EXPECT_TRUE(Near(WindowColours::ACCEPT)(At({accept.min.x + accept.size.x * 0.15f, Centre(accept).y})));
    EXPECT_GT(Count(accept, IsWhite), 100) << "the accept label";
}

TEST_P(WindowLook, TheMessageIsWhiteTextOnADarkPillSizedToIt) {
    Engine::SceneObject& canvas = Make(MessageWindowTemplate());
    canvas.GetComponent<FloatingMessage>()->Initialise();
    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    Frames(3);
    Save("message");

    const Engine::Rect panel = RectOf("Panel");
    const Engine::Rect text = RectOf("Text");
    EXPECT_GT(panel.size.x, 200.0f);
    EXPECT_LT(panel.size.x, static_cast<float>(platform.ScreenSize().x));
    // At half height a pill reaches its full width, so a point 0.3 of the height in from the left
    // is inside the rounded end but still before the text.
    const Pixel beside = At({panel.min.x + panel.size.y * 0.3f, Centre(panel).y});
    EXPECT_TRUE(Near(WindowColours::MESSAGE_PANEL)(beside))
        << "the pill beside the text: " << beside[0] << " " << beside[1] << " " << beside[2] << " at "
        << panel.min.x << "," << panel.min.y << " " << panel.size.x << "x" << panel.size.y;
    EXPECT_GT(Count(panel, IsWhite), 150) << "the message's letters";
    // The strip runs from 40 to 10 pixels below the pill; the gap of 10 keeps the pill's own edge
    // out of the count.
    EXPECT_EQ(Count({panel.min - glm::vec2(0.0f, 40.0f), {panel.size.x, 30.0f}}, IsWhite), 0)
        << "no writing below the pill";
    EXPECT_NEAR(Centre(panel).y, Centre(text).y, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLook, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which is why the sizes are joined by an x.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace Velora::Tidewatch::Content
