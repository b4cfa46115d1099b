#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/tween/TweenCallbacks.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {
class Canvas;
class CanvasScaler;
class Transform;
} // namespace Engine

namespace Velora {

class FloatingCloud;

class IPopupWindow;
class NotchSaveArea;
class UIPage;

/// The page manager, on the main canvas's object: finds the pages on its direct children, initialises
/// them, shows and hides them by type, fits the canvas to wide screens and owns the transition overlay.
/// Its state is class-wide, rebuilt by Initialise whenever a game scene starts.
class UIController final : public Engine::Component {
public:
    /// A page opened or closed, with its concrete type.
    using PageCallback = std::function<void(UIPage& page, std::type_index pageType)>;
    /// A pop-up window opened (true) or closed (false).
    using PopupWindowCallback = std::function<void(IPopupWindow& popupWindow, bool state)>;

    /// The floating currency cloud (authored).
    std::shared_ptr<FloatingCloud> currencyCloud;
    /// The fitter that keeps the pages' panels inside the safe area (authored).
    Engine::Ref<NotchSaveArea> notchSaveArea;

    /// Becomes the page manager: canvas and scaler, wide-screen match, the pages in child order, the game
    /// HUD page (of type TGamePage), the overlay.
    template <class TGamePage> void Initialise() { Initialise(typeid(TGamePage)); }
    /// The same, with the game HUD page's type given at run time.
    void Initialise(const std::type_info& gamePageType);
    /// Fits the safe area, then initialises every page in order and hides it.
    void InitialisePages();

    /// Shows the page of type T unless it is displayed already.
    template <class T> static void ShowPage() { ShowPage(typeid(T)); }
    /// Hides the page of type T; onPageClosed runs when it has closed, at once when it is not displayed.
    /// Only the last pending callback is kept.
    template <class T> static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(typeid(T), std::move(onPageClosed));
    }
    /// The registered page of type T, or null when there is none.
    template <class T> static T* GetPage() { return dynamic_cast<T*>(GetPage(typeid(T))); }

    /// Shows the page registered under a type.
    static void ShowPage(const std::type_info& pageType);
    /// Hides the page registered under a type.
    static void HidePage(const std::type_info& pageType, SimpleCallback onPageClosed);
    /// The page registered under a type, or null.
    static UIPage* GetPage(const std::type_info& pageType);
    /// The registered pages, in child order.
    static std::vector<UIPage*> Pages();

    /// Called by a page when its show animation is over.
    static void OnPageOpened(UIPage& page);
    /// Called by a page when its hide animation is over: canvas off, closed event, pending callback.
    static void OnPageClosed(UIPage& page);
    /// Hides every displayed page at once.
    static void ResetPages();
    /// Called by a pop-up window when it opens.
    static void OnPopupWindowOpened(IPopupWindow& popupWindow);
    /// Called by a pop-up window when it closes.
    static void OnPopupWindowClosed(IPopupWindow& popupWindow);
    /// Lets the game HUD page take touches, or not.
    static void SetGameUIInputState(bool state);
    /// The screen point (x, y, 0) where the main camera sees target's position + offset; a point behind
    /// the camera is first brought onto the plane one unit in front of it.
    static glm::vec3 FixUIElementToWorld(const Engine::Transform& target, const glm::vec3& offset);

    /// True on a screen wider than 9:16.
    static bool IsTablet();
    /// The canvas the pages live on.
    static Engine::Canvas* MainCanvas();
    /// The main canvas's resolution scaler.
    static Engine::CanvasScaler* CanvasScaler();
    /// Replaces the scaler in use.
    static void SetCanvasScaler(Engine::CanvasScaler* value);
    /// The game HUD page.
    static UIPage* GamePage();

    /// Raised when a page reports that it has opened.
    static Engine::Event<UIPage&, std::type_index> OnPageOpenedEvent;
    /// Raised when a page reports that it has closed.
    static Engine::Event<UIPage&, std::type_index> OnPageClosedEvent;
    /// Raised when a pop-up window opens or closes.
    static Engine::Event<IPopupWindow&, bool> OnPoupWindowStateChanged;

protected:
    void OnDestroy() override;
};

} // namespace Velora
