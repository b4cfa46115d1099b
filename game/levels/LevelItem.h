#pragma once

#include "engine/scene/Template.h"
#include "game/levels/Item.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace Velora {

/// Binds one item kind to the template that is spawned for it.
class LevelItem {
public:
    /// Authoring classification of a database entry; play never reads it.
    enum class Category : int32_t {
        StartPoint = 0,
        Character = 1,
        MovingObstacle = 2,
        Item = 3,
    };

    /// An entry without a template.
    explicit LevelItem(::Velora::Item item);
    LevelItem(::Velora::Item item, Engine::Template itemTemplate);
    LevelItem(::Velora::Item item, Engine::Template itemTemplate, Category category,
              const glm::vec3& spawnPosition);

    ::Velora::Item Item() const { return item; }
    /// What is spawned for the kind; may be unset (no builder), possibly still carrying a name.
    const Engine::Template& Template() const { return itemTemplate; }
    Category GetCategory() const { return category; }
    /// Authoring placement hint; play never reads it.
    const glm::vec3& GetSpawnPosition() const { return spawnPosition; }

    /// The category an entry of this kind is filed under when none is authored.
    static Category DefaultCategory(::Velora::Item item);

private:
    ::Velora::Item item;
    Engine::Template itemTemplate;
    Category category;
    glm::vec3 spawnPosition{0.0f};
};

} // namespace Velora
