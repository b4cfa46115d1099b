/*
 * Keeps a copy of one tab's data with a click callback and draws the button from them. Init stores
 * both first, hooks the button and leaves it unselected; a click only reports the stored tab, and
 * the look changes through SetSelectedStatus.
 */
#include "velora/skinstore/UISkinStoreTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Velora::SkinStore {

void UISkinStoreTab::Init(const TabData& tab, TabData::SimpleTabDelegate onSelected) {
    data = tab;
    onTabSelected = std::move(onSelected);
    if (Engine::Text* text = label.Get())
        text->SetText(tab.name);
    // Init can run again with another tab: the one listener reads the current callback, so a
    // second would report each click twice.
    if (Engine::Button* b = button.Get(); b != nullptr && !listening) {
        listening = true;
        // The listener captures a Ref and resolves it at click time, doing nothing when that gives
        // null.
        const Engine::Ref<UISkinStoreTab> self(*this);
        b->onClick.Add([self] {
            if (UISkinStoreTab* tabButton = self.Get())
                tabButton->OnButtonClick();
        });
    }
    SetSelectedStatus(false);
}

void UISkinStoreTab::SetSelectedStatus(bool selected) {
    isSelected = selected;
    if (Engine::SceneObject* mask = enabledMask.Get())
        mask->SetActive(selected);
    if (Engine::SceneObject* mask = disabledMask.Get())
        mask->SetActive(!selected);
    if (Engine::Image* image = background.Get(); image != nullptr && data)
        image->SetColor(selected ? data->tabActiveColor : data->tabDisabledColor);
    if (Engine::Button* b = button.Get())
        b->SetInteractable(!selected);
}

void UISkinStoreTab::OnButtonClick() {
    if (data && onTabSelected)
        onTabSelected(*data);
}

} // namespace Velora::SkinStore
