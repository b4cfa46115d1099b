#include "velora/skinstore/UISkinStore.h"

#include "velora/ui/UIController.h"

namespace Velora::SkinStore {

void UISkinStore::Initialise() {}

void UISkinStore::PlayShowAnimation() {
    UIController::OnPageOpened(*this);
}

void UISkinStore::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

} // namespace Velora::SkinStore
