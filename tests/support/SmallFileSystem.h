#pragma once

#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace TestSupport {

/// A tmpfs of a few bytes mounted on a folder for as long as it lives, to run out of space or turn
/// read-only for real. Mounting needs the rights to (root in CI); Mounted() tells whether it worked.
class SmallFileSystem {
public:
    SmallFileSystem(std::filesystem::path folder, std::size_t bytes) : folder(std::move(folder)) {
        std::filesystem::create_directories(this->folder);
        const std::string options = "size=" + std::to_string(bytes);
        mounted = ::mount("tmpfs", this->folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted)
            ::umount2(folder.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted; }
    /// Makes the whole file system read-only, for root too; false when that is refused.
    bool MakeReadOnly() {
        return mounted && ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path folder;
    bool mounted = false;
};

} // namespace TestSupport
