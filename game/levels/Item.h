#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Velora {

/// Kinds of level item. The numbers are part of the stored data and must not change.
enum class Item : int32_t {
    StartPoint = 0,
    Character = 1,
    Coin = 3,
    MovingObstacle = 5,
    Rock = 50,
};

/// Every item kind, in ascending numeric order.
inline constexpr std::array<Item, 5> ALL_ITEMS{Item::StartPoint, Item::Character, Item::Coin,
                                               Item::MovingObstacle, Item::Rock};

/// The enumerator name of a kind ("Coin"); it doubles as the name of the kind's item pool. Empty for a
/// value that is not a kind.
std::string_view ItemName(Item item);
/// The kind with this enumerator name, or none.
std::optional<Item> ParseItem(std::string_view name);
/// Whether the value is one of the kinds.
bool IsItemValue(Item item);
/// Whether the level controller keeps an item pool for the kind: every kind but the start marker, the
/// swimmers and the obstacles, which have pools of their own.
bool HasItemPool(Item item);

} // namespace Velora
