/*
 * Tests the loading screen as part of whole start-up runs: how it is placed and fitted, which
 * messages it shows, how it fades and what it does with touches. The tests look the screen up by
 * name in the persistent scene, and a null result tells them that it was never built or has
 * removed itself. For touches, pointer events go in through the headless platform and a button
 * filling the game scene counts the clicks that reach it.
 */
#include "velora/loading/LoadingGraphics.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/init/StartUpWorld.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/ads/GDPRPanel.h"
#include "velora/loading/GameLoading.h"
#include "velora/loading/GameLoadingInitModule.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace StartUpTesting {
namespace {

using Velora::GameLoading;
using Velora::LoadingGraphics;

constexpr float FRAME = StartUpWorld::FRAME;
// The middle of a screen of 1080 by 1920 pixels.
const glm::vec2 SCREEN_CENTRE{540.0f, 960.0f};

// The screen lives in the persistent scene, so the lookup still works after the game scene has
// become active.
Engine::SceneObject* LoadingScreen(StartUpWorld& world) {
    return world.runtime.Scenes().PersistentScene().Find("Loading Screen");
}

// Call this only while the screen exists, as the result of the lookup is used directly. The
// reference is valid until the screen removes itself.
LoadingGraphics& Graphics(StartUpWorld& world) {
    return *LoadingScreen(world)->GetComponent<LoadingGraphics>();
}

// Settings with only the tween engine and a loading screen module.
StartUpWorld::Options WithLoadingModule(std::shared_ptr<Velora::GameLoadingInitModule> module) {
    StartUpWorld::Options options;
    // Takes the tween module from the front of the default core list. The new settings are
    // complete before they replace the old ones, so the old list can still be read here.
    options.settings = std::make_shared<Velora::ProjectInitSettings>(
        Velora::ProjectInitSettings::ModuleList{options.settings->CoreModules().front()},
        Velora::ProjectInitSettings::ModuleList{std::move(module)});
    return options;
}

struct ModuleCase {
    const char* name;
    bool withTemplate;
    bool manualControlMode;
};

void PrintTo(const ModuleCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "withTemplate", c.withTemplate, "manualControlMode",
                             c.manualControlMode);
}

class LoadingModule : public ::testing::TestWithParam<ModuleCase> {};

// The mode has to be set whether or not there is a template, so it is checked before the test
// returns early for the case without a screen.
TEST_P(LoadingModule, BuildsTheScreenAtTheOriginAndSetsTheMode) {
    const ModuleCase& c = GetParam();
    auto module = std::make_shared<Velora::GameLoadingInitModule>();
    module->manualControlMode = c.manualControlMode;
    if (c.withTemplate)
        module->loadingCanvasObject = {"Loading Screen", [](Engine::SceneObject& root) {
                                           LoadingScreenTemplate().build(root);
                                           // Moves, turns and scales the root after the normal
                                           // build. The module has to undo this, which would go
                                           // unnoticed with a template already at the origin.
                                           root.GetTransform().SetLocalPosition({5.0f, -2.0f, 1.0f});
                                           root.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
                                           root.GetTransform().SetLocalScale(glm::vec3(2.0f));
                                       }};
    StartUpWorld world(WithLoadingModule(module));
    world.Open();

    EXPECT_EQ(GameLoading::ManualControlMode(), c.manualControlMode);
    Engine::SceneObject* screen = LoadingScreen(world);
    ASSERT_EQ(screen != nullptr, c.withTemplate);
    if (screen == nullptr)
        return;
    const Engine::Transform& placement = screen->GetTransform();
    EXPECT_EQ(placement.LocalPosition(), glm::vec3(0.0f));
    // The scalar part comes first in this constructor, so this is the rotation that turns nothing.
    EXPECT_EQ(placement.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(placement.LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Graphics(world).loadingText->GetText(), "Loading..");
}

INSTANTIATE_TEST_SUITE_P(Modules, LoadingModule,
                         ::testing::Values(ModuleCase{"Automatic", true, false},
                                           ModuleCase{"Manual", true, true},
                                           ModuleCase{"ManualWithoutAScreen", false, true}),
                         [](const ::testing::TestParamInfo<ModuleCase>& info) {
                             return std::string(info.param.name);
                         });

// A match of 0 fits the canvas to the width of the screen, and 1 fits it to the height.
struct AspectCase {
    const char* name;
    glm::ivec2 screen;
    float match;
};

void PrintTo(const AspectCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "screen", c.screen, "match", c.match);
}

class ScreenShapes : public ::testing::TestWithParam<AspectCase> {};

// The limit is 9 / 16 = 0.5625. At 1080 by 1920 the ratio is exactly that and the match stays 0;
// at 1081 by 1920 it is about 0.563, so the match becomes 1.
TEST_P(ScreenShapes, FitTheCanvasToTheHeightWhenWiderThanNineBySixteen) {
    StartUpWorld world;
    // Set before Open so that the screen finds this size when it is created.
    world.platform.SetScreenSize(GetParam().screen);
    world.Open();
    EXPECT_EQ(Graphics(world).canvasScaler->MatchWidthOrHeight(), GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes,
                         ::testing::Values(AspectCase{"NineBySixteen", {1080, 1920}, 0.0f},
                                           AspectCase{"JustWider", {1081, 1920}, 1.0f},
                                           AspectCase{"Tablet", {1536, 2048}, 1.0f},
                                           AspectCase{"TallPhone", {1080, 2400}, 0.0f},
                                           AspectCase{"Landscape", {1920, 1080}, 1.0f}),
                         [](const ::testing::TestParamInfo<AspectCase>& info) {
                             return std::string(info.param.name);
                         });

// While the screen is inactive a new message does not reach the text, which keeps the last one
// shown. After it is activated again, the next message arrives as before.
TEST(LoadingGraphics, ShowsTheLoadingMessagesOnlyWhileEnabled) {
    StartUpWorld world;
    world.Open();
    LoadingGraphics& graphics = Graphics(world);
    GameLoading::SetLoadingMessage("Unpacking");
    EXPECT_EQ(graphics.loadingText->GetText(), "Unpacking");

    LoadingScreen(world)->SetActive(false);
    GameLoading::SetLoadingMessage("Nobody sees this");
    EXPECT_EQ(graphics.loadingText->GetText(), "Unpacking");
    LoadingScreen(world)->SetActive(true);
    GameLoading::SetLoadingMessage("Back");
    EXPECT_EQ(graphics.loadingText->GetText(), "Back");
}

// The fade is sampled at three points: halfway, where both alphas are near 0.5, two frames before
// its end, where the screen must still exist, and two frames after its end, where it must be gone.
// The graphics reference is not used after the first of these, since the object is about to be
// removed.
TEST(LoadingGraphics, FadesOutOnUnscaledTimeOnceTheLoadingIsOverThenRemovesItself) {
    StartUpWorld world;
    world.Open();
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    LoadingGraphics& graphics = Graphics(world);
    EXPECT_EQ(graphics.loadingText->GetText(), "Done");
    // Paused game time does not hold the fade.
    Engine::Time::SetTimeScale(0.0f);

    world.Seconds(LoadingGraphics::FADE_DURATION / 2.0f);
    ASSERT_NE(LoadingScreen(world), nullptr);
    EXPECT_NEAR(graphics.backgroundImage->GetColor().w, 0.5f, 0.05f);
    EXPECT_NEAR(graphics.loadingText->GetColor().w, 0.5f, 0.05f);
    world.Seconds(LoadingGraphics::FADE_DURATION / 2.0f - 2.0f * FRAME);
    EXPECT_NE(LoadingScreen(world), nullptr);
    world.Frames(4);
    EXPECT_EQ(LoadingScreen(world), nullptr);
}

// A button over the whole screen in the game scene, counting its clicks.
void BuildGameButton(Engine::Scene& scene, int& clicks) {
    Engine::SceneObject& root = scene.CreateObject("Game Canvas");
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Canvas>();
    root.AddComponent<Engine::CanvasScaler>();
    root.AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject& button = scene.CreateObject("Play", &root.GetTransform());
    auto& rect = Engine::RectTransform::Of(button);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    button.AddComponent<Engine::Image>();
    // The counter is captured by reference, so it has to outlive the world. The tests declare it
    // before the world for that reason.
    button.AddComponent<Engine::Button>().onClick.Add([&clicks] { clicks++; });
}

// Press and release are both queued before the frame runs, so a single frame handles the whole
// tap.
void Tap(StartUpWorld& world) {
    world.platform.PointerDown(SCREEN_CENTRE);
    world.platform.PointerUp(SCREEN_CENTRE);
    world.Frames(1);
}

// Taps at three stages: with the game scene active under the screen, during the fade after the
// loading has finished, and once the screen is gone. Only the last may reach the button, so the
// final count of 1 also shows that the button works and the earlier zeros mean something.
TEST(LoadingGraphics, CatchesEveryTouchWhileItIsUp) {
    int clicks = 0;
    StartUpWorld::Options options;
    options.buildGameScene = [&clicks](Engine::Scene& scene) { BuildGameButton(scene, clicks); };
    StartUpWorld world(options);
    world.Open();
    ASSERT_TRUE(world.FramesUntil([&] { return world.ActiveSceneName() == "Game"; }));
    // Gives the new scene a frame of its own before the tap.
    world.Frames(1);
    Tap(world);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    Tap(world);
    EXPECT_EQ(clicks, 0);

    ASSERT_TRUE(world.FramesUntil([&] { return LoadingScreen(world) == nullptr; }));
    Tap(world);
    EXPECT_EQ(clicks, 1);
}

// The consent panel as a project authors it: its own canvas at the default order, one accept button.
Engine::Template ConsentPanelTemplate() {
    return {"GDPR Panel", [](Engine::SceneObject& root) {
                Engine::RectTransform::Of(root);
                root.AddComponent<Engine::Canvas>();
                root.AddComponent<Engine::CanvasScaler>();
                root.AddComponent<Engine::GraphicRaycaster>();
                auto& panel = root.AddComponent<Velora::GDPRPanel>();
                Engine::SceneObject& accept = root.GetScene().CreateObject("Accept", &root.GetTransform());
                Engine::RectTransform::Of(accept).SetSizeDelta({400.0f, 200.0f});
                accept.AddComponent<Engine::Image>();
                // The handler keeps a Ref and asks it for the panel on each click, so a click
                // after the panel is gone does nothing.
                Engine::Ref<Velora::GDPRPanel> target(panel);
                accept.AddComponent<Engine::Button>().onClick.Add([target] {
                    if (Velora::GDPRPanel* consent = target.Get())
                        consent->Accept();
                });
            }};
}

// With consent enabled, the ads module adds a loading task that waits for the player's answer. The
// loading screen catches touches meanwhile, so the panel has to lie above it or the loading could
// never go on.
TEST(LoadingGraphics, TheConsentPanelStaysAnswerableOverTheLoadingScreen) {
    auto ads = std::make_shared<Velora::AdsManagerInitModule>();
    ads->Settings = std::make_shared<Velora::AdsSettings>();
    ads->Settings->isGDPREnabled = true;
    ads->DummyCanvasTemplate = {
        "Dummy Canvas", [](Engine::SceneObject& root) { root.AddComponent<Velora::AdDummyController>(); }};
    ads->GDPRTemplate = ConsentPanelTemplate();
    int clicks = 0;
    StartUpWorld::Options options;
    options.settings = DefaultInitSettings(ads);
    options.buildGameScene = [&clicks](Engine::Scene& scene) { BuildGameButton(scene, clicks); };
    StartUpWorld world(options);
    world.Open();
    // Three seconds without an answer: the task is still open and the scene load has not begun.
    world.Seconds(3.0f);
    ASSERT_EQ(GameLoading::LoadingTasks().size(), 1u);
    EXPECT_FALSE(GameLoading::LoadingTasks().front()->IsFinished());
    EXPECT_EQ(GameLoading::LoadingOperation(), nullptr);

    // The accept button is 400 by 200 around the middle of the screen, so a tap on the centre hits
    // it.
    Tap(world);
    EXPECT_TRUE(GameLoading::LoadingTasks().front()->IsFinished());
    // The fallback of -1 tells a stored 0 apart from a value that was never written.
    EXPECT_EQ(Engine::PreferenceStore::GetInt("GDPR_STATE", -1), 0);
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    EXPECT_EQ(world.ActiveSceneName(), "Game");
    // The tap that answered the panel must not count as a click in the game scene loaded after it.
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace StartUpTesting
