/*
 * Plays the opening and closing animations of an outcome page's back panel, its button sound and
 * its replay view. ShowBack and HideBack start their tweens together and order them by start
 * delays, so a changed duration means adjusting the delays that follow it. Parts arrive as Refs
 * and are looked up again inside callbacks, because an object may be gone when a tween ends.
 */
#include "game/ui/OutcomePageParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/controllers/LevelController.h"
#include "velora/audio/AudioController.h"
#include "velora/tween/Ease.h"
#include "velora/tween/GraphicTweenCases.h"
#include "velora/tween/ImageTweenCases.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

namespace Velora {

namespace {
constexpr float PAGE_FADE_SECONDS = 0.2f;
constexpr float PANEL_SECONDS = 0.3f;

// The darkening image sits on the same object as the button. Null when the button is gone or its
// object has no image.
Engine::Image* FadeImage(const Engine::Ref<Engine::Button>& blackFade) {
    Engine::Button* button = blackFade.Get();
    return button != nullptr ? button->GetSceneObject().GetComponent<Engine::Image>() : nullptr;
}
} // namespace

// The fade runs from 0 to 0.2 s, the outline from 0 to 0.3 s and the inside from 0.3 to 0.6 s. The
// fade button is left off here; the page turns it on again when it is ready to be tapped.
void OutcomePageParts::ShowBack(const Engine::Ref<Engine::Button>& blackFade,
                                const Engine::Ref<Engine::Image>& outline,
                                const Engine::Ref<Engine::Image>& inside,
                                const Engine::Ref<Engine::SceneObject>& content) {
    if (Engine::Button* button = blackFade.Get())
        button->SetInteractable(false);
    if (Engine::Image* fade = FadeImage(blackFade)) {
        Engine::Color color = fade->GetColor();
        // Only the alpha is reset, so the fade keeps its authored colour and starts out
        // transparent on each show.
        color.w = 0.0f;
        fade->SetColor(color);
        GraphicTweenCases::DOFade(*fade, FADE_ALPHA, PAGE_FADE_SECONDS);
    }
    if (Engine::SceneObject* object = content.Get())
        object->SetActive(false);
    if (Engine::Image* image = outline.Get()) {
        image->SetFillAmount(0.0f);
        ImageTweenCases::DOFillAmount(*image, 1.0f, PANEL_SECONDS)->OnComplete([content] {
            if (Engine::SceneObject* object = content.Get())
                object->SetActive(true);
        });
    }
    if (Engine::Image* image = inside.Get()) {
        image->SetFillAmount(0.0f);
        ImageTweenCases::DOFillAmount(*image, 1.0f, PANEL_SECONDS, PANEL_SECONDS);
    }
}

void OutcomePageParts::HideBack(const Engine::Ref<Engine::Button>& blackFade,
                                const Engine::Ref<Engine::Image>& outline,
                                const Engine::Ref<Engine::Image>& inside,
                                const Engine::Ref<Engine::SceneObject>& content, SimpleCallback onClosed) {
    if (Engine::Button* button = blackFade.Get())
        button->SetInteractable(false);
    if (Engine::Image* image = inside.Get())
        ImageTweenCases::DOFillAmount(*image, 0.0f, PANEL_SECONDS, 0.1f)->OnComplete([content] {
            if (Engine::SceneObject* object = content.Get())
                object->SetActive(false);
        });
    if (Engine::Image* image = outline.Get())
        ImageTweenCases::DOFillAmount(*image, 0.0f, PANEL_SECONDS, 0.4f);
    Engine::Image* fade = FadeImage(blackFade);
    // With no image there is no tween to report the end, so onClosed runs at once and the page can
    // still finish closing. It is called without a test and must not be empty.
    if (fade == nullptr) {
        onClosed();
        return;
    }
    GraphicTweenCases::DOFade(*fade, 0.0f, PAGE_FADE_SECONDS, 0.5f)->OnComplete(std::move(onClosed));
}

void OutcomePageParts::ScaleOut(Engine::SceneObject& object, float delay) {
    TransformTweenCases::DOScale(object, 0.0f, ELEMENT_SECONDS, delay)->SetEasing(Ease::Type::SineIn);
}

void OutcomePageParts::PlayButtonSound() {
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
}

void OutcomePageParts::WatchAgain(Engine::SceneObject& page) {
    Tidewatch::LevelController* level = Tidewatch::LevelController::Instance();
    if (level == nullptr)
        return;
    Engine::CanvasGroup* group = page.GetComponent<Engine::CanvasGroup>();
    // Added on the first replay and found again on later ones.
    if (group == nullptr)
        group = &page.AddComponent<Engine::CanvasGroup>();
    const Engine::Ref<Engine::CanvasGroup> shown(*group);
    // Holds the Ref by value, since the replay can end long after this call has returned and the
    // page may be gone by then.
    const auto show = [shown](bool on) {
        if (Engine::CanvasGroup* g = shown.Get()) {
            g->SetAlpha(on ? 1.0f : 0.0f);
            g->SetInteractable(on);
            g->SetBlocksRaycasts(on);
        }
    };
    PlayButtonSound();
    // Hidden before the replay starts, so that this cannot undo a show(true) from the end
    // callback. When StartReplay refuses, the page is brought back here.
    show(false);
    if (!level->StartReplay([show] { show(true); }))
        show(true);
}

} // namespace Velora
