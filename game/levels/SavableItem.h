#pragma once

#include "engine/scene/Component.h"
#include "game/levels/Item.h"

namespace Velora {

/// Editor marker: the object is a placed item of this kind when a level is written from the scene.
class SavableItem : public Engine::Component {
public:
    explicit SavableItem(::Velora::Item item = ::Velora::Item::StartPoint) : item(item) {}

    ::Velora::Item Item() const { return item; }
    void SetItem(::Velora::Item value) { item = value; }

private:
    ::Velora::Item item;
};

} // namespace Velora
