/*
 * Drives the static overlay through show, hide and clear, and checks the fade by stepping frames
 * of fixed length and reading the panel's alpha. Initialising the page manager gives the overlay
 * its panel: one found on a child of the main canvas, or else a plain one made there. Show turns
 * the canvas on at once and fades in; Hide fades out, turns the canvas off and then calls back.
 * Clearing the overlay, directly or by destroying the manager, stops the fade without its
 * callback.
 */
#include "PageManagerFixture.h"

#include "engine/physics/LayerMask.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "velora/ui/DummyOverlayPanel.h"
#include "velora/ui/FadeOverlayPanel.h"
#include "velora/ui/Overlay.h"

namespace {

using TestSupport::GameHud;
using TestSupport::PageManagerFixture;
using TestSupport::UIFixture;
using Velora::Overlay;

class OverlayTest : public PageManagerFixture {
protected:
    // A panel a test wants used has to be in place before this call, since the overlay picks or
    // makes its panel here.
    void Initialise() {
        AddPage<GameHud>("Game");
        controller->Initialise<GameHud>();
    }
    // Looks at direct children only and returns the first with that name, or null if there is
    // none.
    Engine::SceneObject* Child(Engine::SceneObject& parent, const std::string& name) {
        for (Engine::Transform* child : parent.GetTransform().Children())
            if (child->GetSceneObject().Name() == name)
                return &child->GetSceneObject();
        return nullptr;
    }
};

TEST_F(OverlayTest, WithoutAPanelAPlainOneIsMadeOnItsOwnCanvas) {
    Initialise();
    Engine::SceneObject* temp = Child(*root, "[TEMP OVERLAY]");
    ASSERT_NE(temp, nullptr);
    // The canvas spans its parent: anchors from 0 to 1 with no size delta. It overrides sorting
    // with order 999 and starts disabled, so it draws nothing until the first Show.
    EXPECT_EQ(temp->Layer(), Engine::LayerMask::NameToLayer("UI"));
    const auto* rect = temp->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1.0f));
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f));
    const auto* canvas = temp->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 999);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_NE(temp->GetComponent<Engine::GraphicRaycaster>(), nullptr);

    auto* panel = dynamic_cast<Velora::DummyOverlayPanel*>(Overlay::OverlayPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Canvas(), canvas);
    Engine::SceneObject* imageObject = Child(*temp, "Overlay Image");
    ASSERT_NE(imageObject, nullptr);
    const auto* image = imageObject->GetComponent<Engine::Image>();
    EXPECT_EQ(panel->Image(), image);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.0f));
    // The image takes raycasts even at alpha 0; the disabled canvas is what keeps it out of the
    // way between transitions.
    EXPECT_TRUE(image->RaycastTarget());
    EXPECT_EQ(imageObject->GetComponent<Engine::RectTransform>()->AnchorMax(), glm::vec2(1.0f));
}

// Transitions run on real time, so they also play while the game is paused.
TEST_F(OverlayTest, ThePlainPanelFadesInAndOutOnRealTime) {
    Initialise();
    auto* panel = dynamic_cast<Velora::DummyOverlayPanel*>(Overlay::OverlayPanel());
    // With a time scale of 0, a fade on scaled time would never move.
    Engine::Time::SetTimeScale(0.0f);
    int shown = 0;
    int hidden = 0;
    Overlay::Show(0.5f, [&] { ++shown; });
    EXPECT_TRUE(panel->Canvas()->Enabled());
    // Two frames of 0.125 s are half of the 0.5 s fade, so alpha is 0.5; two more finish it and
    // run the callback.
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(panel->Image()->GetColor().w, 0.5f);
    Frames(2, 0.125f);
    EXPECT_EQ(panel->Image()->GetColor(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(shown, 1);

    Overlay::Hide(0.5f, [&] {
        // The callback runs after the canvas has gone off, so code waiting on it finds the screen
        // uncovered.
        EXPECT_FALSE(panel->Canvas()->Enabled());
        ++hidden;
    });
    Frames(2, 0.125f);
    EXPECT_TRUE(panel->Canvas()->Enabled());
    Frames(2, 0.125f);
    EXPECT_EQ(panel->Image()->GetColor().w, 0.0f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(OverlayTest, AnAuthoredPanelOnAChildIsUsed) {
    Engine::SceneObject& object = Create("Fade Overlay", root);
    object.AddComponent<Engine::Canvas>();
    auto& fade = object.AddComponent<Velora::FadeOverlayPanel>();
    // QuadIn squares the progress: after 0.5 s of a 1 s fade, alpha is 0.5 * 0.5 = 0.25, where a
    // linear fade would give 0.5.
    fade.showEasingType = Velora::Ease::Type::QuadIn;
    Initialise();
    EXPECT_EQ(Overlay::OverlayPanel(), &fade);
    EXPECT_EQ(Child(*root, "[TEMP OVERLAY]"), nullptr);
    EXPECT_FALSE(object.GetComponent<Engine::Canvas>()->Enabled());
    Engine::CanvasGroup* group = fade.GetCanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0.0f);

    int shown = 0;
    Overlay::Show(1.0f, [&] { ++shown; });
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    Frames(2, 0.25f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(OverlayTest, ClearStopsTheRunningFade) {
    Initialise();
    auto* panel = dynamic_cast<Velora::DummyOverlayPanel*>(Overlay::OverlayPanel());
    int shown = 0;
    Overlay::Show(1.0f, [&] { ++shown; });
    Frames(1, 0.25f);
    Overlay::Clear();
    // These frames add up to the full second, so a fade still running would have reached alpha 1
    // and called back.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(panel->Image()->GetColor().w, 0.25f);
    EXPECT_EQ(shown, 0);
}

TEST_F(OverlayTest, DestroyingThePageManagerClearsTheOverlay) {
    Initialise();
    auto* panel = dynamic_cast<Velora::DummyOverlayPanel*>(Overlay::OverlayPanel());
    int shown = 0;
    Overlay::Show(1.0f, [&] { ++shown; });
    Frames(1, 0.25f);
    // Destruction takes effect at the end of the next frame, after that frame's fade step.
    Engine::Destroy(*controller);
    Frames(4, 0.25f);
    // One step before the destroy and one in the frame that carries it out make 0.25 + 0.25 = 0.5,
    // and there alpha stays.
    EXPECT_FLOAT_EQ(panel->Image()->GetColor().w, 0.5f);
    EXPECT_EQ(shown, 0);
}

// Without a panel nothing covers the screen, and whoever waits on a transition hears of its end at once.
TEST_F(UIFixture, AnOverlayWithoutAPanelCallsBackAtOnce) {
    // No frame runs in this test, so both calls must come from inside Show and Hide.
    int calls = 0;
    Overlay::Show(1.0f, [&] { ++calls; });
    Overlay::Hide(1.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

} // namespace
