/*
 * Instantiates the loading screen, the consent panel and the message window in a headless world
 * and checks how they are wired, which of them receives a touch and how each goes away. The
 * fixture supplies what they rely on: a tween runner for the fades, an open preference store for
 * the consent answer, and an ads manager module that registers the consent task. Touches are
 * judged in two ways: Hits asks which graphic is on top at a point, while Tap sends a press and
 * release through the pointer input. The consent panel exists only after its task has been
 * activated, so tests that need it go through ConsentPanel first.
 */
#include "content/templates/ConsentPanelTemplate.h"
#include "content/templates/LoadingScreenTemplate.h"
#include "content/templates/MessageWindowTemplate.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/ads/AdsManager.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/ads/GDPRPanel.h"
#include "velora/loading/GameLoading.h"
#include "velora/loading/LoadingGraphics.h"
#include "velora/loading/LoadingTask.h"
#include "velora/message/FloatingMessage.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
const std::string TERMS = "https://tidewatch.example/terms";
const std::string PRIVACY = "https://tidewatch.example/privacy";

// A headless run with the tween runner, preferences in a temporary file and the ads manager set up to ask
// for consent, as the loading scene would have it.
class StartUpWindows : public ::testing::Test {
protected:
    StartUpWindows() {
        // The members are already built when this body runs, so the temporary folder exists before
        // the store opens a file in it.
        Engine::PreferenceStore::Open(temp / "prefs.json");
        world->Create("Tween").AddComponent<Tween>();
        Tween::Initialise(300, 30, 0, false);
    }
    ~StartUpWindows() override {
        // The world goes first, so anything its objects do with the preferences while being
        // destroyed still finds the store open.
        world.reset();
        Engine::PreferenceStore::Close();
    }

    void Frames(int count) { world->Frames(count, FRAME); }
    // The half rounds to the nearest whole frame: 0.1 s is 6 frames, and without it a float
    // quotient a hair under 6 would be cut to 5.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    Engine::SceneObject& LoadingScreen() {
        Engine::SceneObject& screen = Engine::Instantiate(LoadingScreenTemplate());
        // Instantiating the template does not stand in for this call, so every test that uses the
        // screen gets it already initialised.
        screen.GetComponent<LoadingGraphics>()->Initialise();
        return screen;
    }
    // The consent task registered by the ads manager, activated as the loading does; its panel or null.
    GDPRPanel* ConsentPanel() {
        auto settings = std::make_shared<AdsSettings>();
        // All three providers are disabled so that consent is the one loading task to expect; with
        // any other number of tasks the function gives up and returns null.
        settings->bannerType = AdProvider::Disable;
        settings->interstitialType = AdProvider::Disable;
        settings->rewardedVideoType = AdProvider::Disable;
        settings->isGDPREnabled = true;
        settings->termsOfUseLink = TERMS;
        settings->privacyLink = PRIVACY;
        module.Settings = settings;
        module.GDPRTemplate = ConsentPanelTemplate();
        AdsManager::Initialise(&module, true);
        if (GameLoading::LoadingTasks().size() != 1)
            return nullptr;
        // The task is kept in the fixture so that a test can watch its completion after the panel
        // has been answered.
        task = GameLoading::LoadingTasks().front();
        task->Activate();
        Engine::SceneObject* root = world->runtime.Scenes().PersistentScene().Find("Consent Panel");
        return root != nullptr ? root->GetComponent<GDPRPanel>() : nullptr;
    }

    Engine::SceneObject& Find(const char* name) {
        // The persistent scene is asked first, so an object there wins over one of the same name
        // in the world's own scene.
        Engine::SceneObject* found = world->runtime.Scenes().PersistentScene().Find(name);
        if (found == nullptr)
            found = world->GetScene().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    glm::vec2 CentreOf(const char* name) {
        return Engine::RectTransform::Of(Find(name)).WorldRect().Center();
    }
    // A real press and release through the engine's pointer input.
    void Tap(glm::vec2 point) {
        // Press and release are both sent before the single frame that follows, so the caller sees
        // the result of a complete tap.
        world->platform.PointerDown(point);
        world->platform.PointerUp(point);
        Frames(1);
    }
    // Whether the top-most touch-catching graphic at the point belongs to the object or its children.
    bool Hits(glm::vec2 point, const Engine::SceneObject& object) {
        Engine::Graphic* hit = world->runtime.UIEvents().RaycastTopMost(point);
        // The graphic hit may lie deep inside a window, so the walk climbs its parents until it
        // meets the object or runs out. Hitting nothing starts the walk at null and gives false.
        for (Engine::Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
             t = t->Parent())
            if (&t->GetSceneObject() == &object)
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the folder outlives everything that may write
    // into it. The world is optional so that the destructor can end it early, while the module
    // handed to the ads manager by pointer is still alive.
    TestSupport::TemporaryFolder temp;
    std::optional<TestSupport::HeadlessWorld> world{std::in_place};
    AdsManagerInitModule module;
    std::shared_ptr<LoadingTask> task;
};

TEST_F(StartUpWindows, TheLoadingScreenIsWiredCatchesTouchesAndFadesOutWholeOnUnscaledTime) {
    Engine::SceneObject& screen = LoadingScreen();
    const LoadingGraphics& graphics = *screen.GetComponent<LoadingGraphics>();
    // These references are followed below, so a missing one ends the test here.
    ASSERT_TRUE(graphics.loadingText && graphics.backgroundImage && graphics.canvasScaler &&
                graphics.loadingCamera);
    EXPECT_EQ(graphics.loadingText->GetText(), "Loading..");
    EXPECT_FALSE(graphics.loadingCamera->Enabled()) << "the screen's camera draws nothing";
    EXPECT_EQ(graphics.backgroundImage->GetCanvas()->SortingOrder(), LoadingGraphics::SORTING_ORDER);
    Frames(1);
    const glm::vec2 screenSize(world->platform.ScreenSize());
    // The middle and two opposite corners, 5 and 95 percent along both sides, stand for the whole
    // screen.
    for (glm::vec2 point : {screenSize * 0.5f, screenSize * 0.05f, screenSize * 0.95f})
        EXPECT_TRUE(Hits(point, screen)) << point.x << ", " << point.y;

    GameLoading::SimpleLoad({});
    // Scaled time now stands still, so the fade can only advance if it runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Frames(2);
    Seconds(LoadingGraphics::FADE_DURATION * 0.5f);
    const auto& scenery = *Find("Scenery").GetComponent<Engine::CanvasGroup>();
    // The scenery must have the same alpha as the background at this moment, whatever the exact
    // progress, so the two fade as one; the title is held to roughly half.
    EXPECT_NEAR(scenery.Alpha(), graphics.backgroundImage->GetColor().w, 0.02f);
    EXPECT_NEAR(Find("Title").GetComponent<Engine::Text>()->InheritedAlpha(), 0.5f, 0.1f)
        << "the name fades with the background";
    // One and a half fade durations have now passed, enough for the fade to end and the screen to
    // be removed.
    Seconds(LoadingGraphics::FADE_DURATION);
    EXPECT_EQ(world->runtime.Scenes().PersistentScene().Find("Loading Screen"), nullptr);
}

TEST_F(StartUpWindows, TheConsentPanelSortsAboveTheLoadingScreenAndItsButtonsCallThePanel) {
    Engine::SceneObject& loading = LoadingScreen();
    GDPRPanel* panel = ConsentPanel();
    ASSERT_NE(panel, nullptr);
    Frames(1);
    const Engine::Canvas& canvas = *panel->GetSceneObject().GetComponent<Engine::Canvas>();
    EXPECT_GT(canvas.SortingOrder(), LoadingGraphics::SORTING_ORDER);
    // Beside the panel its shade takes the touch, so neither the loading screen nor the game gets it.
    EXPECT_TRUE(Hits(glm::vec2(world->platform.ScreenSize()) * 0.02f, panel->GetSceneObject()));
    EXPECT_FALSE(Hits(CentreOf("Accept"), loading));

    Tap(CentreOf("Terms Of Use"));
    Tap(CentreOf("Privacy Policy"));
    // The body text is no button: tapping it must add no address and must not count as an answer.
    Tap(CentreOf("Body"));
    EXPECT_EQ(world->platform.OpenedAddresses(), (std::vector<std::string>{TERMS, PRIVACY}));
    EXPECT_FALSE(task->IsFinished());
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("GDPR_STATE"));

    int completions = 0;
    task->OnTaskCompleted.Add([&completions] { ++completions; });
    // The position is taken while the panel is still shown, because it is used again after the
    // panel has been hidden.
    const glm::vec2 accept = CentreOf("Accept");
    Tap(accept);
    // The second tap lands where the button was, and the completion count of 1 below shows that it
    // does not answer again.
    Tap(accept);
    // The default of -1 tells a missing key apart from the stored answer 0.
    EXPECT_EQ(Engine::PreferenceStore::GetInt("GDPR_STATE", -1), 0);
    EXPECT_TRUE(task->IsFinished());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Hits(accept, loading)) << "once answered the panel no longer takes touches";
}

TEST_F(StartUpWindows, TheMessageWindowSizesItsPanelToTheTextAndATapOnThePanelDismissesIt) {
    Engine::SceneObject& canvas = Engine::Instantiate(MessageWindowTemplate());
    auto& message = *canvas.GetComponent<FloatingMessage>();
    message.Initialise();
    ASSERT_TRUE(message.windowRectTransform && message.windowCanvasGroup && message.floatingText &&
                message.panelImage);
    EXPECT_EQ(FloatingMessage::Instance(), &message);
    Engine::SceneObject& window = message.windowRectTransform->GetSceneObject();
    EXPECT_FALSE(window.ActiveSelf()) << "hidden until a message comes";
    // The canvas is there from the start, but with its window hidden it must not take touches from
    // what lies below.
    EXPECT_FALSE(Hits(glm::vec2(world->platform.ScreenSize()) * 0.5f, canvas));

    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    Frames(2);
    EXPECT_TRUE(window.ActiveSelf());
    const auto& panelRect = Engine::RectTransform::Of(message.panelImage->GetSceneObject());
    // The panel is exactly the text's preferred size plus the padding, so a longer message makes a
    // larger panel.
    EXPECT_EQ(panelRect.SizeDelta(), message.floatingText->PreferredSize() + message.panelPadding);
    EXPECT_GE(panelRect.SizeDelta().y, 130.0f) << "a touch target of at least 48 dp";

    const Engine::Rect pill = panelRect.WorldRect();
    // The tap goes near the left end, 0.4 of the height in from the edge (52 units on a panel 130
    // high), so the panel itself has to react and not just its middle.
    Tap({pill.min.x + pill.size.y * 0.4f, pill.Center().y});
    Seconds(FloatingMessage::CLICK_FADE_DURATION + 0.1f);
    EXPECT_FALSE(window.ActiveSelf());
}

// The windows keep the whole portrait reference on screen as the window changes shape: the canvas follows
// the height on screens wider than 9:16 and the width otherwise.
TEST_F(StartUpWindows, EveryWindowRefitsItsCanvasWhenTheScreenChangesShape) {
    struct ScreenCase {
        glm::ivec2 size;
        float match;
    };
    // 9:16 is 0.5625. 1080 x 1920 and 540 x 960 equal it and 1080 x 2400 is narrower at 0.45, so
    // they match the width with 0; 1920 x 1080 and 1536 x 2048, at 1.78 and 0.75, match the height
    // with 1. The expected value changes at every step, so a scaler that missed a resize would
    // fail.
    const ScreenCase screens[] = {{{1080, 1920}, 0.0f},
                                  {{1920, 1080}, 1.0f},
                                  {{1080, 2400}, 0.0f},
                                  {{1536, 2048}, 1.0f},
                                  {{540, 960}, 0.0f}};
    // The windows are created once, before the sizes change, so the test covers refitting and not
    // just the first layout.
    const Engine::CanvasScaler* scalers[] = {
        Engine::Instantiate(LoadingScreenTemplate()).GetComponent<Engine::CanvasScaler>(),
        Engine::Instantiate(ConsentPanelTemplate()).GetComponent<Engine::CanvasScaler>(),
        Engine::Instantiate(MessageWindowTemplate()).GetComponent<Engine::CanvasScaler>()};
    for (const ScreenCase& screen : screens) {
        world->platform.SetScreenSize(screen.size);
        Frames(1);
        for (const Engine::CanvasScaler* scaler : scalers) {
            ASSERT_NE(scaler, nullptr);
            EXPECT_EQ(scaler->MatchWidthOrHeight(), screen.match)
                << scaler->GetSceneObject().Name() << " on " << screen.size.x << " x " << screen.size.y;
        }
    }
}

} // namespace
} // namespace Velora::Tidewatch::Content
