#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Base of everything a Ref can point at. Each object owns a slot in a generational registry; the slot's
/// generation changes when the object dies, which is how a Ref learns that its target is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t SlotIndex() const { return slot; }
    uint32_t SlotGeneration() const { return generation; }

    /// True while the object in that slot is the one with that generation.
    static bool IsAlive(uint32_t slotIndex, uint32_t slotGeneration);
    /// Number of live objects (for leak checks in tests).
    static size_t LiveCount();

private:
    uint32_t slot;
    uint32_t generation;
};

} // namespace Engine
