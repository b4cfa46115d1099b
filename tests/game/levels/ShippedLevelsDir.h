#pragma once
// The folder of the levels the game ships, in the source tree.

#include <filesystem>

namespace Velora::Tidewatch {

inline const std::filesystem::path LEVELS_DIR = std::filesystem::path(TIDEWATCH_CONTENT_DIR) / "levels";

} // namespace Velora::Tidewatch
