/*
 * Holds the transition overlay's panel in run-wide state and passes show, hide and clear requests
 * on to it. Initialise must come first: it picks the panel and leaves it switched off. The other
 * calls look the panel up afresh through OverlayPanel, so they cope with one that has gone. With
 * no panel at all, Show and Hide complete at once, so a caller waiting on the callback is not left
 * hanging.
 */
#include "velora/ui/Overlay.h"

#include "engine/physics/LayerMask.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/ui/DummyOverlayPanel.h"
#include "velora/ui/IOverlayPanel.h"
#include "velora/ui/UIController.h"

#include <memory>

namespace Velora {

namespace {

constexpr int TEMP_OVERLAY_SORTING_ORDER = 999;

struct OverlayState {
    // A panel authored on the page manager's child, or the one made when there is none.
    Engine::Ref<IOverlayPanel> authoredPanel;
    std::unique_ptr<DummyOverlayPanel> dummyPanel;
};

OverlayState& Overlays() {
    return Engine::RunState<OverlayState>();
}

std::unique_ptr<DummyOverlayPanel> MakeTemporaryPanel(UIController& uiController) {
    Engine::SceneObject& manager = uiController.GetSceneObject();
    Engine::SceneObject& object = manager.GetScene().CreateObject("[TEMP OVERLAY]", &manager.GetTransform());
    Engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    object.SetLayer(Engine::LayerMask::NameToLayer("UI"));
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    // Anchors on opposite corners plus a zero size delta make the rectangle follow its parent:
    // under a 1080 by 1920 parent it is 1080 by 1920.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Engine::Canvas& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(TEMP_OVERLAY_SORTING_ORDER);
    object.AddComponent<Engine::GraphicRaycaster>();
    return std::make_unique<DummyOverlayPanel>(canvas);
}

} // namespace

void Overlay::Initialise(UIController& uiController) {
    OverlayState& s = Overlays();
    // Both slots are emptied first, so a repeated call cannot keep a panel chosen by an earlier
    // one.
    s.authoredPanel = Engine::Ref<IOverlayPanel>();
    s.dummyPanel.reset();
    for (Engine::Transform* child : uiController.GetTransform().Children()) {
        if (IOverlayPanel* panel = child->GetSceneObject().GetComponent<IOverlayPanel>()) {
            s.authoredPanel = Engine::Ref<IOverlayPanel>(panel);
            break;
        }
    }
    if (s.authoredPanel.Get() == nullptr)
        s.dummyPanel = MakeTemporaryPanel(uiController);
    // Not null here: either a child supplied the panel or the temporary one was just made.
    IOverlayPanel* panel = OverlayPanel();
    panel->Initialise();
    panel->SetState(false);
}

void Overlay::Show(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = OverlayPanel();
    if (panel == nullptr) {
        if (onCompleted)
            onCompleted();
        return;
    }
    // Switched on before the animation starts, since Initialise and a finished Hide both leave the
    // panel off.
    panel->SetState(true);
    panel->Show(duration, std::move(onCompleted));
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    IOverlayPanel* panel = OverlayPanel();
    if (panel == nullptr) {
        if (onCompleted)
            onCompleted();
        return;
    }
    // The panel is looked up again when the animation ends instead of being captured, as it may be
    // gone by then; onCompleted runs either way.
    panel->Hide(duration, [onCompleted = std::move(onCompleted)] {
        if (IOverlayPanel* current = OverlayPanel())
            current->SetState(false);
        if (onCompleted)
            onCompleted();
    });
}

void Overlay::Clear() {
    if (IOverlayPanel* panel = OverlayPanel())
        panel->Clear();
}

IOverlayPanel* Overlay::OverlayPanel() {
    OverlayState& s = Overlays();
    if (IOverlayPanel* panel = s.authoredPanel.Get())
        return panel;
    return s.dummyPanel.get();
}

} // namespace Velora
