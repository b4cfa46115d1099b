/*
 * Fits registered panels to the part of the screen the platform reports as usable. The panel list
 * and last seen screen values are shared through Notch(), so panels can register through a static
 * call. Refresh compares the platform's values with the stored ones and, on a change or when
 * forced, ApplySafeArea turns the pixel area into anchors for every live panel.
 */
#include "velora/ui/NotchSaveArea.h"

#include "engine/platform/Platform.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"

#include <glm/vec2.hpp>

namespace Velora {

namespace {

struct NotchState {
    Engine::Ref<NotchSaveArea> notchSaveArea;
    std::vector<Engine::Ref<Engine::RectTransform>> registeredTransforms;
    Engine::PixelRect lastSafeArea;
    // Starts at zero, so the first refresh with a real screen size counts as a change.
    glm::ivec2 lastScreenSize{0, 0};
    Engine::ScreenOrientation lastOrientation = Engine::ScreenOrientation::AutoRotation;
};

NotchState& Notch() {
    return Engine::RunState<NotchState>();
}

} // namespace

void NotchSaveArea::Initialise() {
    Notch().notchSaveArea = Engine::Ref<NotchSaveArea>(this);
    for (const Engine::Ref<Engine::RectTransform>& panel : safePanels)
        Notch().registeredTransforms.push_back(panel);
    Refresh(false);
}

void NotchSaveArea::RegisterRectTransform(Engine::RectTransform& rectTransform) {
    Notch().registeredTransforms.emplace_back(rectTransform);
    // Forced, because an unchanged screen would otherwise skip the new panel. With no fitter set
    // yet, the panel waits in the list for a later refresh.
    if (NotchSaveArea* fitter = Notch().notchSaveArea.Get())
        fitter->Refresh(true);
}

void NotchSaveArea::Refresh(bool forceRefresh) {
    const Engine::Platform& platform = Engine::Runtime::Get().GetPlatform();
    const Engine::PixelRect safeArea = platform.SafeArea();
    const glm::ivec2 screen = platform.ScreenSize();
    const Engine::ScreenOrientation orientation = platform.Orientation();
    NotchState& s = Notch();
    if (safeArea == s.lastSafeArea && screen == s.lastScreenSize && orientation == s.lastOrientation &&
        !forceRefresh)
        return;
    s.lastScreenSize = screen;
    s.lastOrientation = orientation;
    ApplySafeArea(safeArea);
}

void NotchSaveArea::ApplySafeArea(Engine::PixelRect area) {
    NotchState& s = Notch();
    // Stored before the overrides below, since Refresh compares it with the platform's unmodified
    // area.
    s.lastSafeArea = area;
    const glm::ivec2 screen = s.lastScreenSize;
    // An axis that does not conform spans the whole screen, giving anchors 0 and 1.
    if (!conformX) {
        area.x = 0;
        area.width = screen.x;
    }
    if (!conformY) {
        area.y = 0;
        area.height = screen.y;
    }
    // Avoids dividing by zero; a later valid size differs from the stored one and triggers a new
    // refresh.
    if (screen.x < 1 || screen.y < 1)
        return;
    const glm::vec2 size(screen);
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    const glm::vec2 anchorMin = glm::vec2(static_cast<float>(area.x), static_cast<float>(area.y)) / size;
    const glm::vec2 anchorMax =
        glm::vec2(static_cast<float>(area.x + area.width), static_cast<float>(area.y + area.height)) / size;
    if (anchorMin.x < 0.0f || anchorMin.y < 0.0f || anchorMax.x < 0.0f || anchorMax.y < 0.0f)
        return;
    // Must precede the loop, which dereferences each entry unchecked.
    std::erase_if(s.registeredTransforms, [](const auto& panel) { return panel.Get() == nullptr; });
    for (const Engine::Ref<Engine::RectTransform>& panel : s.registeredTransforms)
        panel->SetAnchors(anchorMin, anchorMax);
}

std::vector<Engine::RectTransform*> NotchSaveArea::RegisteredTransforms() {
    std::vector<Engine::RectTransform*> panels;
    for (const Engine::Ref<Engine::RectTransform>& panel : Notch().registeredTransforms)
        panels.push_back(panel.Get());
    return panels;
}

Engine::PixelRect NotchSaveArea::LastSafeArea() {
    return Notch().lastSafeArea;
}

} // namespace Velora
