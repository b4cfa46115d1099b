/*
 * Builds names such as tidewatch-data-4711-0 and ties each folder's life to its object.
 */
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace TestSupport {

TemporaryFolder::TemporaryFolder(std::string_view label) {
    // Shared by all instances and atomic, so folders made on several threads get different
    // numbers.
    static std::atomic<unsigned> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("tidewatch-" + std::string(label) + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(counter.fetch_add(1)));
    // A folder left by a crashed process of the same id is stale.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> TemporaryFolder::Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // The iterator's order is unspecified, so sorting makes listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace TestSupport
