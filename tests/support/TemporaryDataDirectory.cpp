#include "tests/support/TemporaryDataDirectory.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace TestSupport {

TemporaryDataDirectory::TemporaryDataDirectory() {
    static std::atomic<int> counter{0};
    path = std::filesystem::temp_directory_path() /
           ("tidewatch-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    Engine::DataDirectory::SetOverride(path);
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    Engine::PreferenceStore::Close();
    Engine::DataDirectory::ClearOverride();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace TestSupport
