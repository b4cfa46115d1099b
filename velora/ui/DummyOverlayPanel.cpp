/*
 * Builds a black full-screen image under a given canvas and fades its alpha to cover or uncover
 * the screen. Initialise must come first, since Show and Hide both go through Fade, which needs
 * the image. One stored case holds the current fade, so a new fade or Clear can stop it.
 */
#include "velora/ui/DummyOverlayPanel.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "velora/tween/GraphicTweenCases.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenExtensions.h"

namespace Velora {

DummyOverlayPanel::DummyOverlayPanel(Engine::Canvas& canvas) : canvas(canvas) {}

void DummyOverlayPanel::Initialise() {
    Engine::Canvas* own = canvas.Get();
    if (own == nullptr)
        return;
    Engine::SceneObject& parent = own->GetSceneObject();
    // Each call adds another child and points image at the newest, so this is meant to run once
    // per panel.
    Engine::SceneObject& object = parent.GetScene().CreateObject("Overlay Image", &parent.GetTransform());
    Engine::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    // Anchors at opposite corners with a zero size delta make the image follow the canvas size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Engine::Image& overlayImage = object.AddComponent<Engine::Image>();
    overlayImage.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Fading leaves this flag alone, so the image stays a raycast target even at alpha 0; SetState
    // switches the canvas separately.
    overlayImage.SetRaycastTarget(true);
    image = Engine::Ref<Engine::Image>(overlayImage);
}

void DummyOverlayPanel::Clear() {
    TweenExtensions::KillActive(fadeTweenCase);
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Fade(1.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Fade(0.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get())
        own->SetEnabled(state);
}

void DummyOverlayPanel::Fade(float alpha, float duration, SimpleCallback onCompleted) {
    // Stopped first, because two running fades would write the same alpha.
    TweenExtensions::KillActive(fadeTweenCase);
    Engine::Image* target = image.Get();
    if (target == nullptr) {
        // Not initialised or gone with its scene: nothing to fade, and nobody is left waiting.
        if (onCompleted)
            onCompleted();
        return;
    }
    // The 0 is the start delay and true selects unscaled time, so the fade does not depend on the
    // game's time scale.
    fadeTweenCase =
        GraphicTweenCases::DOFade(*target, alpha, duration, 0.0f, true)->SetEasing(Ease::Type::Linear);
    fadeTweenCase->OnComplete(std::move(onCompleted));
}

} // namespace Velora
