/*
 * Runs the level label and the coin counter that stay on screen through menu and play. Nothing is
 * animated, so a show or a hide reports straight back to UIController within the same call. Each
 * reference is resolved at the moment of use and skipped when it yields null, so a page with an
 * unassigned part still opens and closes.
 */
#include "game/ui/UIPersistent.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/UIController.h"

#include <string>

namespace Velora::Tidewatch {

namespace {
void SetPanelActive(const Engine::Ref<CurrencyUIPanelSimple>& panel, bool active) {
    if (CurrencyUIPanelSimple* p = panel.Get())
        p->GetSceneObject().SetActive(active);
}
} // namespace

void UIPersistent::Initialise() {
    if (CurrencyUIPanelSimple* panel = coinsPanel.Get())
        panel->Initialise();
    if (Engine::RectTransform* area = safeArea.Get())
        NotchSaveArea::RegisterRectTransform(*area);
}

void UIPersistent::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
}

void UIPersistent::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

void UIPersistent::ShowCoins() {
    SetPanelActive(coinsPanel, true);
}

void UIPersistent::HideCoins() {
    SetPanelActive(coinsPanel, false);
}

void UIPersistent::UpdateLevelText(int number) {
    if (Engine::Text* label = levelText.Get())
        label->SetText("LEVEL " + std::to_string(number));
}

} // namespace Velora::Tidewatch
