#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
} // namespace Engine

namespace Velora {

/// The base of every full-screen page. A page sits on a direct child of the page manager's object, with
/// its own sub-canvas (disabled, the page is hidden without touching its objects) and its own touch
/// receiver (disabled, the page ignores touches while still visible). The page manager shows and hides it;
/// the page animates and reports back through UIController::OnPageOpened and OnPageClosed.
class UIPage : public Engine::Component {
public:
    /// True from the moment the page is shown until its hide animation has finished.
    bool IsPageDisplayed() const { return isPageDisplayed; }
    /// Marks the page as displayed or not, without touching its canvas.
    void SetIsPageDisplayed(bool value) { isPageDisplayed = value; }
    /// The page's own sub-canvas, or null before CacheComponents or when it has none.
    Engine::Canvas* Canvas() const { return canvas.Get(); }
    /// The page's touch receiver, or null before CacheComponents or when it has none.
    Engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster.Get(); }

    /// Sets the page up, once, after every page has been registered.
    virtual void Initialise() = 0;
    /// Runs while the canvas is still off; must end, at once or when its animation is over, with
    /// UIController::OnPageOpened(*this).
    virtual void PlayShowAnimation() = 0;
    /// Must end, at once or when its animation is over, with UIController::OnPageClosed(*this).
    virtual void PlayHideAnimation() = 0;
    /// Hides the page at once: no longer displayed, canvas off.
    virtual void Unload();

    /// Takes the sub-canvas and the touch receiver from the page's own object.
    void CacheComponents();
    /// Displayed, canvas on.
    void EnableCanvas();
    /// Not displayed, canvas off; the game HUD takes touches again.
    void DisableCanvas();

protected:
    UIPage() = default;

private:
    bool isPageDisplayed = false;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
};

} // namespace Velora
