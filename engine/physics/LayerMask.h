#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// A set of physics layers (0 to 31) as a bit mask, plus the registry of layer names. Layers 0 "Default",
/// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the project names others with
/// SetLayerName. The names in use while a runtime is live are forgotten when it shuts down.
class LayerMask {
public:
    /// The empty mask.
    constexpr LayerMask() = default;
    /// A mask from its bits; implicit so that plain masks such as ~0u read as layer masks.
    constexpr LayerMask(uint32_t bits) : value(bits) {}

    constexpr uint32_t Value() const { return value; }
    /// True when the layer is in the mask; false for layers outside 0 to 31.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << static_cast<uint32_t>(layer))) != 0;
    }

    /// Every layer.
    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    /// What raycasts see unless told otherwise: every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << 2)); }
    /// The mask of the given layer indices; indices outside 0 to 31 are left out.
    static LayerMask FromLayers(std::initializer_list<int> layers);
    /// The mask of the named layers; unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);

    /// Index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view layerName);
    /// Name of the layer, or "" when it has none or the index is outside 0 to 31.
    static std::string LayerToName(int layer);
    /// Names a layer (8 to 31 are free for the project); an empty name clears it. False, with a logged
    /// error, for an index outside 0 to 31.
    static bool SetLayerName(int layer, std::string layerName);
    /// Back to the built-in names only.
    static void ResetLayerNames();

private:
    uint32_t value = 0;
};

} // namespace Engine
