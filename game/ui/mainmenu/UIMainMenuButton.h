#pragma once

#include "engine/render/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Velora {

class TweenCase;

/// The button every control of the menu and the HUD is built on: it plays the button sound when tapped
/// and slides in from beside the screen and out again.
class UIMainMenuButton : public Engine::Component {
public:
    /// The button it listens to.
    Engine::Ref<Engine::Button> buttonRef;
    /// The rectangle that slides.
    Engine::Ref<Engine::RectTransform> rect;
    /// Easing of the slide in and of the slide out.
    Engine::Curve showButtonCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Curve hideButtonCurve = Engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    /// Seconds of a slide.
    float showHideDuration = 0.3f;
    /// The anchored x at which the button is off screen; x = 0 is its place on screen.
    float rectXPosBehindOfTheScreen = -300.0f;

    /// The button it listens to, or null.
    Engine::Button* Button() const { return buttonRef.Get(); }
    /// The running slide, if one was started.
    const std::shared_ptr<TweenCase>& ShowHideCase() const { return showHideCase; }

    /// Slides onto the screen; immediately: on screen at once. A repeat while the button slides in is
    /// ignored; a show while it slides out turns it back from where it is.
    void Show(bool immediately);
    /// Slides off the screen, mirrored.
    void Hide(bool immediately);

    /// The tap: the button sound.
    virtual void OnButtonClicked();

protected:
    /// Listens to the button.
    void Start() override;

private:
    void Slide(bool in, bool immediately);

    std::shared_ptr<TweenCase> showHideCase;
    // Direction of the running slide: a request the same way is a repeat, the other way a turn.
    bool slidingIn = false;
};

} // namespace Velora
