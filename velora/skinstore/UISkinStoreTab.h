#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/skinstore/TabData.h"

#include <optional>

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Velora::SkinStore {

/// One tab's button on the store page: its name, coloured and masked by whether it is the shown tab.
class UISkinStoreTab : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::SceneObject> enabledMask;
    Engine::Ref<Engine::SceneObject> disabledMask;

    /// Shows the tab's name; a click tells onTabSelected.
    void Init(const TabData& data, TabData::SimpleTabDelegate onTabSelected);
    /// The shown tab's button is masked as enabled, takes the active colour and cannot be clicked.
    void SetSelectedStatus(bool isSelected);
    void OnButtonClick();

    /// The tab, once Init has run.
    const TabData* Data() const { return data ? &*data : nullptr; }
    bool IsSelected() const { return isSelected; }

private:
    std::optional<TabData> data;
    TabData::SimpleTabDelegate onTabSelected;
    bool isSelected = false;
    bool listening = false;
};

} // namespace Velora::SkinStore
