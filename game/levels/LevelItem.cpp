/*
 * Holds what is needed to spawn one item kind; each shorter constructor delegates to a fuller one,
 * so the last alone sets the fields.
 */
#include "game/levels/LevelItem.h"

namespace Velora {

LevelItem::LevelItem(::Velora::Item item) : LevelItem(item, Engine::Template{}) {}

LevelItem::LevelItem(::Velora::Item item, Engine::Template itemTemplate)
    : LevelItem(item, std::move(itemTemplate), DefaultCategory(item), glm::vec3(0.0f)) {}

LevelItem::LevelItem(::Velora::Item item, Engine::Template itemTemplate, Category category,
                     const glm::vec3& spawnPosition)
    : item(item), itemTemplate(std::move(itemTemplate)), category(category), spawnPosition(spawnPosition) {}

LevelItem::Category LevelItem::DefaultCategory(::Velora::Item item) {
    switch (item) {
    case ::Velora::Item::StartPoint:
        return Category::StartPoint;
    case ::Velora::Item::Character:
        return Category::Character;
    case ::Velora::Item::MovingObstacle:
        return Category::MovingObstacle;
    // Coin and Rock land here, and so would a number that is no kind; a new kind with its own
    // category needs a case above.
    default:
        return Category::Item;
    }
}

} // namespace Velora
