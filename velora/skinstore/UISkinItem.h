#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Velora::SkinStore {

class UISkinStore;
struct SkinData;

/// One skin in the store's grid: its picture (owned or locked), its price in coins or its video count
/// while locked, and the outline of the selected skin. A tap selects an owned skin and buys a locked one.
class UISkinItem : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    /// Behind the picture, in the tab's product colour.
    Engine::Ref<Engine::Image> mask;
    Engine::Ref<Engine::SceneObject> selectionOutline;
    /// The price's holder, shown only for a locked skin.
    Engine::Ref<Engine::SceneObject> pricePanel;
    Engine::Ref<Engine::Image> priceBackground;
    Engine::Ref<Engine::Image> priceIcon;
    Engine::Ref<Engine::Text> priceText;
    /// The page whose colours and icons the item takes.
    Engine::Ref<UISkinStore> store;

    /// Shows the skin, marked selected or not.
    void Init(const SkinData& data, bool selected);
    /// The video count, or the price coloured by whether the balance covers it.
    void UpdatePriceText();
    /// Shows the outline when selected; the button works when the skin can be selected or bought.
    void SetSelectedStatus(bool isSelected);
    void OnButtonClicked();
    /// A tap on a skin the balance does not cover shakes its price: nothing is bought.
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    const SkinData* Data() const { return data; }
    bool IsSelected() const { return isSelected; }

private:
    bool CanAfford() const;
    // A tap that ended a drag of the grid.
    bool WasScrolled() const;

    const SkinData* data = nullptr;
    bool isSelected = false;
    bool listening = false;
};

} // namespace Velora::SkinStore
