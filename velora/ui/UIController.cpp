/*
 * Runs the page life cycle on run-wide state. Initialise registers the pages under their concrete
 * types, and InitialisePages then sets them up and hides them. ShowPage and HidePage only start a
 * page's animation; the page reports the end through OnPageOpened or OnPageClosed, which raise the
 * events, and closing also runs the pending callback. Pages are held by reference and checked on
 * each use, so one that has been destroyed is treated as missing.
 */
#include "velora/ui/UIController.h"

#include "velora/currencies/FloatingCloud.h"

#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/pool/TypeName.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/Overlay.h"
#include "velora/ui/UIPage.h"
#include "velora/ui/UIUtils.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace Velora {

Engine::Event<UIPage&, std::type_index> UIController::OnPageOpenedEvent;
Engine::Event<UIPage&, std::type_index> UIController::OnPageClosedEvent;
Engine::Event<IPopupWindow&, bool> UIController::OnPoupWindowStateChanged;

namespace {

struct UIControllerState {
    Engine::Ref<UIController> uiController;
    std::vector<Engine::Ref<UIPage>> pages;
    std::unordered_map<std::type_index, Engine::Ref<UIPage>> pagesLink;
    bool isTablet = false;
    Engine::Ref<Engine::Canvas> mainCanvas;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<UIPage> gamePage;
    SimpleCallback localPageClosedCallback;

    // The events are static members, outside this state, so their listeners have to be dropped
    // explicitly or they would carry over into the next run.
    void OnRunEnd() {
        UIController::OnPageOpenedEvent.Clear();
        UIController::OnPageClosedEvent.Clear();
        UIController::OnPoupWindowStateChanged.Clear();
    }
};

UIControllerState& Interface() {
    return Engine::RunState<UIControllerState>();
}

UIPage* Find(const std::type_info& pageType) {
    // The key is the exact concrete type: asking for a base class does not find a page registered
    // as a class derived from it.
    const auto it = Interface().pagesLink.find(std::type_index(pageType));
    return it != Interface().pagesLink.end() ? it->second.Get() : nullptr;
}

void LogMissing(const std::type_info& pageType) {
    Engine::Log::Error("[UI Module] Page " + DemangledTypeName(pageType) + " is not registered!");
}

void SetInput(UIPage& page, bool state) {
    if (Engine::GraphicRaycaster* raycaster = page.GraphicRaycaster())
        raycaster->SetEnabled(state);
}

} // namespace

void UIController::Initialise(const std::type_info& gamePageType) {
    UIControllerState& s = Interface();
    s.uiController = Engine::Ref<UIController>(this);
    s.mainCanvas = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
    s.canvasScaler = Engine::Ref<Engine::CanvasScaler>(GetComponent<Engine::CanvasScaler>());
    s.localPageClosedCallback = nullptr;

    Engine::Camera* camera = Engine::Camera::Main();
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    // Without a camera the screen's own shape decides.
    s.isTablet = camera != nullptr ? UIUtils::IsWideScreen(*camera)
                                   : UIUtils::IsWideScreen(screen.y > 0.0f ? screen.x / screen.y : 1.0f);
    s.mainCamera = Engine::Ref<Engine::Camera>(camera);
    // 1 scales by the screen's height, 0 by its width.
    if (Engine::CanvasScaler* scaler = s.canvasScaler.Get())
        scaler->SetMatchWidthOrHeight(s.isTablet ? 1.0f : 0.0f);

    s.pages.clear();
    s.pagesLink.clear();
    for (Engine::Transform* child : GetTransform().Children()) {
        UIPage* page = child->GetSceneObject().GetComponent<UIPage>();
        if (page == nullptr)
            continue;
        page->CacheComponents();
        const std::type_index type(typeid(*page));
        // emplace leaves an existing entry alone, so the first page of a type wins. A duplicate
        // also stays out of the page list, so InitialisePages neither initialises nor hides it.
        if (!s.pagesLink.emplace(type, Engine::Ref<UIPage>(page)).second) {
            Engine::Log::Error("[UI Module] Page " + DemangledTypeName(typeid(*page)) +
                               " is registered twice; the first one is used.");
            continue;
        }
        s.pages.emplace_back(page);
    }

    // Has to follow the loop, because Find reads the map filled there.
    s.gamePage = Engine::Ref<UIPage>(Find(gamePageType));
    if (s.gamePage.Get() == nullptr)
        LogMissing(gamePageType);

    Overlay::Initialise(*this);
}

void UIController::InitialisePages() {
    // The safe area is fitted before the pages, so their Initialise finds the authored panels
    // already in place.
    if (NotchSaveArea* fitter = notchSaveArea.Get())
        fitter->Initialise();
    if (currencyCloud)
        currencyCloud->Initialise();
    for (UIPage* page : Pages()) {
        page->Initialise();
        page->DisableCanvas();
    }
}

void UIController::ShowPage(const std::type_info& pageType) {
    UIPage* page = Find(pageType);
    if (page == nullptr) {
        LogMissing(pageType);
        return;
    }
    if (page->IsPageDisplayed())
        return;
    // Called before the canvas goes on, so the page can set its starting look unseen. An animation
    // that ends at once therefore reports the page as opened before it counts as displayed.
    page->PlayShowAnimation();
    page->EnableCanvas();
    SetInput(*page, true);
}

void UIController::HidePage(const std::type_info& pageType, SimpleCallback onPageClosed) {
    UIPage* page = Find(pageType);
    if (page == nullptr)
        LogMissing(pageType);
    // A page that is missing or not displayed is closed already.
    if (page == nullptr || !page->IsPageDisplayed()) {
        if (onPageClosed)
            onPageClosed();
        return;
    }
    // Stored before the animation starts, because a page may close within PlayHideAnimation itself
    // and OnPageClosed would then find no callback. There is one slot for all pages: hiding B
    // while A is still closing replaces A's callback.
    Interface().localPageClosedCallback = std::move(onPageClosed);
    // Touches stop now, while the page stays visible until its animation ends.
    SetInput(*page, false);
    page->PlayHideAnimation();
}

UIPage* UIController::GetPage(const std::type_info& pageType) {
    return Find(pageType);
}

std::vector<UIPage*> UIController::Pages() {
    std::vector<UIPage*> live;
    for (const Engine::Ref<UIPage>& page : Interface().pages)
        if (UIPage* p = page.Get())
            live.push_back(p);
    return live;
}

void UIController::OnPageOpened(UIPage& page) {
    OnPageOpenedEvent.Raise(page, std::type_index(typeid(page)));
}

void UIController::OnPageClosed(UIPage& page) {
    // Comes before the event, so listeners already see the page as not displayed.
    page.DisableCanvas();
    OnPageClosedEvent.Raise(page, std::type_index(typeid(page)));
    // Taken out of the slot before it runs, so that a page hidden from inside it keeps its own callback.
    SimpleCallback callback = std::move(Interface().localPageClosedCallback);
    // A moved-from callback is not sure to be empty, so the slot is cleared explicitly.
    Interface().localPageClosedCallback = nullptr;
    if (callback)
        callback();
}

void UIController::ResetPages() {
    if (Interface().uiController.Get() == nullptr)
        return;
    // The base Unload skips the hide animation, raises no closed event and leaves a pending
    // callback in its slot. Pages returns a copy of the list, so the loop does not depend on the
    // registered one.
    for (UIPage* page : Pages())
        if (page->IsPageDisplayed())
            page->Unload();
}

void UIController::OnPopupWindowOpened(IPopupWindow& popupWindow) {
    OnPoupWindowStateChanged.Raise(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow& popupWindow) {
    OnPoupWindowStateChanged.Raise(popupWindow, false);
}

void UIController::SetGameUIInputState(bool state) {
    if (UIPage* page = Interface().gamePage.Get())
        SetInput(*page, state);
}

glm::vec3 UIController::FixUIElementToWorld(const Engine::Transform& target, const glm::vec3& offset) {
    Engine::Camera* camera = Interface().mainCamera.Get();
    // The camera taken at Initialise may be missing or gone by now, so the current main one is
    // tried before giving up with a zero point.
    if (camera == nullptr)
        camera = Engine::Camera::Main();
    if (camera == nullptr)
        return glm::vec3(0.0f);
    glm::vec3 point = target.Position() + offset;
    const Engine::Transform& eye = camera->GetTransform();
    const glm::vec3 forward = eye.Forward();
    // Signed distance from the plane one unit ahead of the camera, negative on the camera's side.
    // With the camera at the origin facing +z, a point at z = -3 gives -4, and subtracting forward
    // * -4 moves it to z = 1; sideways offsets are kept. A point at z = 0.5 is moved to 1 as well.
    const float ahead = glm::dot(forward, point - (eye.Position() + forward));
    if (ahead < 0.0f)
        point -= forward * ahead;
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    return {screen.x, screen.y, 0.0f};
}

bool UIController::IsTablet() {
    return Interface().isTablet;
}

Engine::Canvas* UIController::MainCanvas() {
    return Interface().mainCanvas.Get();
}

Engine::CanvasScaler* UIController::CanvasScaler() {
    return Interface().canvasScaler.Get();
}

void UIController::SetCanvasScaler(Engine::CanvasScaler* value) {
    Interface().canvasScaler = Engine::Ref<Engine::CanvasScaler>(value);
}

UIPage* UIController::GamePage() {
    return Interface().gamePage.Get();
}

void UIController::OnDestroy() {
    // The cloud is optional and may never have been assigned.
    if (currencyCloud)
        currencyCloud->Clear();
    Overlay::Clear();
}

} // namespace Velora
