#include "tests/engine/platform_sdl/TemporaryFolder.h"

#include <filesystem>
#include <random>

namespace TidewatchTest {

TemporaryFolder::TemporaryFolder(const std::string& label) {
    std::random_device seed;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tidewatch-" + label + "-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    path = folder.string();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace TidewatchTest
