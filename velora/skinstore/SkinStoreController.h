#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "velora/skinstore/SkinTab.h"
#include "velora/skinstore/SkinsDatabase.h"

namespace Velora::SkinStore {

/// The skin store of the scene: the authored skins and, for each kind of skin, the one selected.
class SkinStoreController : public Engine::Component {
public:
    /// Raised when a skin is selected, with its tab type.
    using ProductDelegate = Engine::Event<SkinTab, const SkinData&>;

    /// The authored tabs and skins.
    SkinsDatabase database;

    /// Loads the selection: for each tab type, the stored skin while it still exists, otherwise the first
    /// skin of that type's first tab (the stored choice stays until the player picks another).
    static void Init();

    /// The selected skin of a tab type: before any selection, the first skin of that type's first tab.
    /// None, logged, when the store or the type has no skin.
    static const SkinData* GetSelectedProductData(SkinTab tab);
    /// The template of the selected skin of a tab type, or none.
    static const Engine::Template* GetSelectedTemplate(SkinTab tab);

    /// Raised when a skin is selected.
    static ProductDelegate OnProductSelected;

protected:
    void OnCreated() override;
};

} // namespace Velora::SkinStore
