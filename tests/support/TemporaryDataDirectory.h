#pragma once

#include "tests/support/TemporaryFolder.h"

#include <filesystem>

namespace TestSupport {

/// Points the game's data directory (saves, preferences) at a fresh temporary folder for as long as it
/// lives, so tests never read or write the player's own files.
class TemporaryDataDirectory {
public:
    TemporaryDataDirectory();
    ~TemporaryDataDirectory();
    TemporaryDataDirectory(const TemporaryDataDirectory&) = delete;
    TemporaryDataDirectory& operator=(const TemporaryDataDirectory&) = delete;

    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    TemporaryFolder folder{"data"};
};

} // namespace TestSupport
