#pragma once

#include <cstdint>

namespace Engine {

/// A count of the changes that can move, size, show, hide or re-order interface elements: layout walks
/// and draw lists redo their work only when it has moved on since they last did it. Changes are counted
/// on objects a layout walk has seen (Transform::WatchForLayout), so the rest of the scene costs nothing.
class LayoutRevision {
public:
    static uint64_t Current();
    static void Advance();
};

} // namespace Engine
