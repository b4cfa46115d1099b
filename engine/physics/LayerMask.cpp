/*
 * Turns layer indices and names into bit masks and keeps the table of 32 names. Lookups and
 * changes fetch the table through Names on each call, so they share one set of names held in
 * RunState. Building a mask silently drops what it cannot resolve, while SetLayerName logs a bad
 * index.
 */
#include "engine/physics/LayerMask.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"

#include <array>

namespace Engine {

namespace {

using LayerNames = std::array<std::string, 32>;

LayerNames BuiltInNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

struct ProjectNames {
    LayerNames names = BuiltInNames();
};

LayerNames& Names() {
    return RunState<ProjectNames>().names;
}

// Guards both array access and shifts, since shifting a 32-bit value by 32 or more is undefined.
bool InRange(int layer) {
    return layer >= 0 && layer < 32;
}

} // namespace

LayerMask LayerMask::FromLayers(std::initializer_list<int> layers) {
    uint32_t bits = 0;
    // Layers 0, 2 and 40 give 1 | 4 = 5, with 40 dropped.
    for (int layer : layers)
        if (InRange(layer))
            bits |= 1u << static_cast<uint32_t>(layer);
    return LayerMask(bits);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t bits = 0;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer >= 0)
            bits |= 1u << static_cast<uint32_t>(layer);
    }
    return LayerMask(bits);
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (layerName.empty())
        return -1;
    const LayerNames& names = Names();
    // When two layers share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == layerName)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return InRange(layer) ? Names()[static_cast<size_t>(layer)] : std::string();
}

bool LayerMask::SetLayerName(int layer, std::string layerName) {
    if (!InRange(layer)) {
        Log::Error("[Physics]: layer index " + std::to_string(layer) + " is outside 0 to 31");
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(layerName);
    return true;
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

} // namespace Engine
