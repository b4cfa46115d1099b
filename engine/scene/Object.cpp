/*
 * Gives each object a slot number and a generation, so a stored pair can be checked after the
 * object is gone. Construction reuses the most recently freed slot or appends one; destruction
 * bumps the slot's generation before freeing it.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {

namespace {
struct Registry {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
} // namespace

Object::Object() {
    Registry& r = TheRegistry();
    if (r.freeSlots.empty()) {
        slot = static_cast<uint32_t>(r.generations.size());
        r.generations.push_back(1);
    } else {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    }
    generation = r.generations[slot];
    r.live++;
}

Object::~Object() {
    Registry& r = TheRegistry();
    // Generation 0 is never handed out, so a wrapped counter skips it.
    uint32_t& g = r.generations[slot];
    g = g + 1 == 0 ? 1 : g + 1;
    r.freeSlots.push_back(slot);
    r.live--;
}

bool Object::IsAlive(uint32_t slotIndex, uint32_t slotGeneration) {
    const Registry& r = TheRegistry();
    // A freed slot already holds its next generation, so a pair taken at generation 1 fails once
    // the slot reads 2.
    return slotIndex < r.generations.size() && r.generations[slotIndex] == slotGeneration;
}

size_t Object::LiveCount() {
    return TheRegistry().live;
}

} // namespace Engine
