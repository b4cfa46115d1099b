#pragma once

#include "tests/support/PrintFields.h"

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace TestSupport {

/// Things that can sit where a stored file is expected, each made by a name: a folder, a FIFO, a Unix
/// socket, a link to a device, a link to nothing and a link to itself.
struct HostilePath {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    /// Reading it must refuse without moving it (it is not a file that went bad).
    bool leftInPlace;
};

inline void PrintTo(const HostilePath& path, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", path.name, "leftInPlace", path.leftInPlace);
}

inline void MakeFifo(const std::filesystem::path& path) {
    ::mkfifo(path.c_str(), 0666);
}

// The socket's descriptor is closed at once; its entry stays in the folder.
inline void MakeSocket(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    (void)::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
}

inline std::vector<HostilePath> HostilePaths() {
    return {
        {"Directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, true},
        {"Fifo", MakeFifo, true},
        {"Socket", MakeSocket, true},
        {"LinkToDevice",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }, true},
        {"DanglingLink",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.string() + ".missing", p); },
         false},
        {"LinkLoop", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.filename(), p); },
         false},
    };
}

inline std::string HostileName(const HostilePath& path) {
    return path.name;
}

/// Frees a reader stuck opening a FIFO: when the guarded code has not finished within the time, the FIFO
/// is opened for writing, which lets the blocked open return. Fired() tells that it had to.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::filesystem::path fifo, std::chrono::seconds limit = std::chrono::seconds(5))
        : path(std::move(fifo)), thread([this, limit] {
              std::unique_lock lock(mutex);
              if (changed.wait_for(lock, limit, [this] { return done; }))
                  return;
              fired = true;
              const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
          }) {}
    ~FifoWatchdog() { Finish(); }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    /// Ends the watch; true when the guarded code had to be freed.
    bool Finish() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
        return fired;
    }

private:
    std::filesystem::path path;
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool fired = false;
    std::thread thread;
};

} // namespace TestSupport
