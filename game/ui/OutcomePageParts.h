#pragma once

#include "engine/scene/Ref.h"
#include "velora/tween/TweenCallbacks.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
} // namespace Engine

namespace Velora {

/// The steps the level complete and level failed pages share: the darkening and the back panel drawn
/// outline first, then inside, and taken away in the reverse order.
class OutcomePageParts {
public:
    /// Scale-ins and scale-outs of the pages' elements.
    static constexpr float ELEMENT_SECONDS = 0.3f;
    /// From the show (or the skip button's arrival) to the tap-to-continue label.
    static constexpr float TAP_TO_CONTINUE_DELAY = 2.0f;
    /// The darkness of the fade when up.
    static constexpr float FADE_ALPHA = 0.75f;

    /// The fade's touches off (it still blocks the pages beneath), faded in; the panel drawn; its content
    /// shown once the outline is complete.
    static void ShowBack(const Engine::Ref<Engine::Button>& blackFade,
                         const Engine::Ref<Engine::Image>& outline, const Engine::Ref<Engine::Image>& inside,
                         const Engine::Ref<Engine::SceneObject>& content);
    /// The panel taken away and the fade out; onClosed when the fade is gone (0.7 s).
    static void HideBack(const Engine::Ref<Engine::Button>& blackFade,
                         const Engine::Ref<Engine::Image>& outline, const Engine::Ref<Engine::Image>& inside,
                         const Engine::Ref<Engine::SceneObject>& content, SimpleCallback onClosed);
    /// Scales the object to 0 after delay.
    static void ScaleOut(Engine::SceneObject& object, float delay);
    /// The buttons' click sound.
    static void PlayButtonSound();
    /// Watch again: the page steps aside (invisible, taking no touches) while the level's last path is
    /// sailed again at fast pace, and comes back as it was once the replay ends.
    static void WatchAgain(Engine::SceneObject& page);
};

} // namespace Velora
