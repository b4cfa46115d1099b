/*
 * Maps item kinds to their names and back, with the switch in ItemName as the one table that
 * parsing and validity checks rest on.
 */
#include "game/levels/Item.h"

namespace Velora {

std::string_view ItemName(Item item) {
    switch (item) {
    case Item::StartPoint:
        return "StartPoint";
    case Item::Character:
        return "Character";
    case Item::Coin:
        return "Coin";
    case Item::MovingObstacle:
        return "MovingObstacle";
    case Item::Rock:
        return "Rock";
    }
    // Reached by a number cast to Item that matches no enumerator, such as 2; IsItemValue takes
    // the empty name as invalid.
    return {};
}

std::optional<Item> ParseItem(std::string_view name) {
    for (Item item : ALL_ITEMS)
        if (ItemName(item) == name)
            return item;
    return std::nullopt;
}

bool IsItemValue(Item item) {
    return !ItemName(item).empty();
}

bool HasItemPool(Item item) {
    return IsItemValue(item) && item != Item::StartPoint && item != Item::Character &&
           item != Item::MovingObstacle;
}

} // namespace Velora
