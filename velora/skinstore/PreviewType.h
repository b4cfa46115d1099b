#pragma once

#include <cstdint>

namespace Velora::SkinStore {

/// How the store page shows the selected skin large: a picture, or a model turning in a 3D rig.
enum class PreviewType : int32_t { Preview_2D = 0, Preview_3D = 1 };

} // namespace Velora::SkinStore
