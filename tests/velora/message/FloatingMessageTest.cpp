/*
 * Checks the floating message window from outside: what it shows, how long it stays, how it fades,
 * and what happens when it is missing or destroyed. The helpers build start-up settings holding a
 * tween module and a message module, and opening a StartUpWorld with them puts a window in use.
 * The tests then call the static ShowMessage, move the world on by frames or seconds, and read the
 * result from the window's own parts.
 */
#include "velora/message/FloatingMessage.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/velora/init/StartUpWorld.h"
#include "velora/init/Initialiser.h"
#include "velora/message/FloatingMessageInitModule.h"
#include "velora/tween/TweenInitModule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace StartUpTesting {
namespace {

using Velora::FloatingMessage;

// Alpha of a circular ease-out fade at a fraction of its time.
float FadedAlpha(float fraction) {
    // Falls from 1 to 0, fastest at first: half-way it is 1 - sqrt(1.5 * 0.5), about 0.134, not
    // 0.5.
    return 1.0f - std::sqrt((2.0f - fraction) * fraction);
}

std::shared_ptr<Velora::FloatingMessageInitModule>
MessageModule(Engine::Template canvas = MessageWindowTemplate()) {
    auto module = std::make_shared<Velora::FloatingMessageInitModule>();
    module->canvas = std::move(canvas);
    return module;
}

// Tweens go in the first module list and the message module in the second. The default argument is
// evaluated anew at each call, so two worlds built without one don't share a module.
StartUpWorld::Options
WithMessageModule(std::shared_ptr<Velora::FloatingMessageInitModule> module = MessageModule()) {
    StartUpWorld::Options options;
    options.settings = std::make_shared<Velora::ProjectInitSettings>(
        Velora::ProjectInitSettings::ModuleList{std::make_shared<Velora::TweenInitModule>()},
        Velora::ProjectInitSettings::ModuleList{std::move(module)});
    return options;
}

class FloatingMessageTest : public ::testing::Test {
protected:
    // The world member is constructed before this body runs, so it can be opened here.
    FloatingMessageTest() {
        world.Open();
        world.Frames(1);
    }

    // Dereferences the instance without a check, so a test that destroys the window must ask
    // Instance() itself afterwards.
    FloatingMessage& Window() { return *FloatingMessage::Instance(); }
    bool Shown() { return Window().windowRectTransform->GetSceneObject().ActiveSelf(); }
    float Alpha() { return Window().windowCanvasGroup->Alpha(); }
    // Press and release both come before the single frame. That frame uses up time too, which a
    // test may have to take off its next wait.
    void Tap(glm::vec2 point) {
        world.platform.PointerDown(point);
        world.platform.PointerUp(point);
        world.Frames(1);
    }

    StartUpWorld world{WithMessageModule()};
};

// Runs in a bare HeadlessWorld, not the fixture, so no message module is started. The text must
// still reach the plain log, once, beside one error.
TEST(FloatingMessageWithoutModule, OnlyLogsTheMessageAndWhatIsMissing) {
    Engine::LogCapture logs;
    TestSupport::HeadlessWorld test;
    FloatingMessage::ShowMessage("Network error. Please try again later", 1.0f);
    EXPECT_EQ(
        logs.Count("[Floating Message]: Network error. Please try again later", Engine::LogLevel::Plain), 1u);
    EXPECT_EQ(
        logs.Count("[Floating Message]: ShowMessage() method has called, but module isn't initialized! Add "
                   "Floating Message module to Project Init Settings.",
                   Engine::LogLevel::Error),
        1u);
}

TEST(FloatingMessageModule, BuildsTheCanvasOnTheInitialisersObjectAndPutsItsWindowInUse) {
    // The root is given an offset, a tilt and half size, so that the identity placement expected
    // below proves a reset during start-up.
    StartUpWorld world(
        WithMessageModule(MessageModule({"Floating Message Canvas", [](Engine::SceneObject& root) {
                                             MessageWindowTemplate().build(root);
                                             root.GetTransform().SetLocalPosition({3.0f, 4.0f, 5.0f});
                                             root.GetTransform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
                                             root.GetTransform().SetLocalScale(glm::vec3(0.5f));
                                         }})));
    EXPECT_EQ(FloatingMessage::Instance(), nullptr);
    world.Open();

    FloatingMessage* window = FloatingMessage::Instance();
    ASSERT_NE(window, nullptr);
    const Engine::Transform& placement = window->GetTransform();
    EXPECT_EQ(placement.Parent(), &Velora::Initialiser::InitialiserSceneObject()->GetTransform());
    EXPECT_EQ(placement.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(placement.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(placement.LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(window->windowRectTransform->GetSceneObject().ActiveSelf());
}

TEST_F(FloatingMessageTest, TheTextIsSetAtOnceAndThePanelFitsItOnTheNextFrame) {
    Engine::RectTransform& panel = Engine::RectTransform::Of(Window().panelImage->GetSceneObject());
    const glm::vec2 before = panel.SizeDelta();
    FloatingMessage::ShowMessage("Network error", 1.0f);
    EXPECT_EQ(Window().floatingText->GetText(), "Network error");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Window().windowRectTransform->GetTransform().LocalScale(), glm::vec3(1.0f));
    // Still the old size: the panel is fitted to the text's preferred size plus padding a frame
    // later.
    EXPECT_EQ(panel.SizeDelta(), before);

    world.Frames(1);
    const Engine::RectTransform& text = Engine::RectTransform::Of(Window().floatingText->GetSceneObject());
    EXPECT_EQ(panel.SizeDelta(), Window().floatingText->PreferredSize() + Window().panelPadding);
    EXPECT_EQ(panel.AnchorMin(), text.AnchorMin());
    EXPECT_EQ(panel.AnchorMax(), text.AnchorMax());
    EXPECT_EQ(panel.AnchoredPosition(), text.AnchoredPosition());
}

class MessageDurations : public FloatingMessageTest, public ::testing::WithParamInterface<float> {};

TEST_P(MessageDurations, StayForOneAndAHalfTimesTheMultiplierThenFadeForHalfOfItOnUnscaledTime) {
    const float multiplier = GetParam();
    // With scaled time standing still, the message can run through its times only on unscaled
    // time.
    Engine::Time::SetTimeScale(0.0f);
    FloatingMessage::ShowMessage("Saved", multiplier);

    world.Seconds(FloatingMessage::SHOW_DURATION * multiplier - 2.0f * StartUpWorld::FRAME);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1.0f);
    // Adds back the two frames held off above and so lands in the middle of the fade. The curve
    // falls there by about 0.58 per unit of fraction, so a tolerance of 0.06 allows for about a
    // tenth of the fade time.
    world.Seconds(2.0f * StartUpWorld::FRAME + FloatingMessage::FADE_DURATION * multiplier / 2.0f);
    EXPECT_NEAR(Alpha(), FadedAlpha(0.5f), 0.06f);
    EXPECT_TRUE(Shown());
    world.Seconds(FloatingMessage::FADE_DURATION * multiplier / 2.0f + 2.0f * StartUpWorld::FRAME);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(Multipliers, MessageDurations, ::testing::Values(1.0f, 2.0f, 0.5f));

TEST_F(FloatingMessageTest, ATapOnTheTextDismissesItWithinAShortFade) {
    FloatingMessage::ShowMessage("Tap me", 1.0f);
    world.Frames(1);
    const glm::vec2 point =
        Engine::RectTransform::Of(Window().floatingText->GetSceneObject()).WorldRect().Center();
    Tap(point);
    // Tap() has already run one frame of the fade, so one is taken off to land at its middle.
    world.Seconds(FloatingMessage::CLICK_FADE_DURATION / 2.0f - StartUpWorld::FRAME);
    EXPECT_NEAR(Alpha(), FadedAlpha(0.5f), 0.06f);
    world.Seconds(FloatingMessage::CLICK_FADE_DURATION / 2.0f + 2.0f * StartUpWorld::FRAME);
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingMessageTest, ATapBesideTheTextLeavesTheMessage) {
    FloatingMessage::ShowMessage("Tap me", 1.0f);
    world.Frames(1);
    Tap({20.0f, 1900.0f});
    world.Seconds(0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(FloatingMessageTest, ANewMessageDuringTheFadeShowsAtFullOpacityForItsWholeTime) {
    FloatingMessage::ShowMessage("First", 1.0f);
    world.Seconds(FloatingMessage::SHOW_DURATION + FloatingMessage::FADE_DURATION / 2.0f);
    // Without a fade under way, the return to full opacity below would prove nothing.
    ASSERT_LT(Alpha(), 1.0f);
    FloatingMessage::ShowMessage("Second", 1.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(Window().floatingText->GetText(), "Second");
    // A fade left over from the first message would lower the alpha or hide the window during this
    // wait.
    world.Seconds(FloatingMessage::SHOW_DURATION - 2.0f * StartUpWorld::FRAME);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1.0f);
    // Ends two frames after the second message's full time: 2 were held off above, 4 are added
    // here.
    world.Seconds(FloatingMessage::FADE_DURATION + 4.0f * StartUpWorld::FRAME);
    EXPECT_FALSE(Shown());
}

TEST_F(FloatingMessageTest, AWindowThatGoesIsNoLongerInUse) {
    Engine::Destroy(Window().GetSceneObject());
    world.Frames(1);
    EXPECT_EQ(FloatingMessage::Instance(), nullptr);
    FloatingMessage::ShowMessage("Lost", 1.0f);
    EXPECT_TRUE(world.logs.Contains("[Floating Message]: Lost"));
}

} // namespace
} // namespace StartUpTesting
