#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {
std::atomic<AtomicFile::Step> injectedFault{AtomicFile::Step::None};
std::atomic<unsigned> temporaryCounter{0};
std::atomic<AtomicFile::ReplacedListener> replacedListener{nullptr};

// Creating a temporary file gives up after this many names that were taken.
constexpr int TEMPORARY_ATTEMPTS = 64;

// Takes the injected fault when it names this step, so each injection fails exactly one replacement.
bool FaultAt(AtomicFile::Step step) {
    AtomicFile::Step expected = step;
    return injectedFault.compare_exchange_strong(expected, AtomicFile::Step::None);
}

std::string ErrnoText(int code) {
    return std::error_code(code, std::generic_category()).message();
}

Result<void> Fail(const std::string& what, const std::filesystem::path& path, int code) {
    return Result<void>::Failure(what + " " + path.string() + ": " + ErrnoText(code));
}

bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// "<pid>-<random>-": the part of a temporary name that marks this process. The random part keeps a later
// process that gets the same pid (a container's pid 1) from taking over names a killed one left.
std::string ProcessMark() {
    static std::mutex mutex;
    static pid_t markedPid = 0;
    static std::string mark;
    std::lock_guard lock(mutex);
    const pid_t pid = ::getpid();
    // A forked child is another process and gets a mark of its own.
    if (pid != markedPid) {
        std::random_device device;
        std::uniform_int_distribution<unsigned long long> draw;
        char random[16];
        const auto printed = std::to_chars(random, random + sizeof random, draw(device), 16);
        mark = std::to_string(pid) + "-" + std::string(random, printed.ptr) + "-";
        markedPid = pid;
    }
    return mark;
}

std::filesystem::path TemporaryPrefix(const std::filesystem::path& target) {
    std::filesystem::path prefix = target;
    prefix += AtomicFile::TEMPORARY_MARK;
    return prefix;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

int SyncDirectoryOf(const std::filesystem::path& target) {
    std::filesystem::path directory = target.parent_path();
    if (directory.empty())
        directory = ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}
// Whether the process a temporary name's mark names may still be writing it: another live process
// sharing the data folder. Our own pid under another mark was a killed process before us.
bool WriterMayBeAlive(std::string_view mark) {
    long pid = 0;
    const auto parsed = std::from_chars(mark.data(), mark.data() + mark.size(), pid);
    if (parsed.ec != std::errc() || parsed.ptr == mark.data() + mark.size() || *parsed.ptr != '-' ||
        pid <= 0 || pid == static_cast<long>(::getpid()))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

Result<void> AtomicFile::WriteFile(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFile(target, std::span<const std::uint8_t>(
                                 reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<void> AtomicFile::WriteFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // A name of its own per write, so two writers never share a temporary file; a name that is taken
    // anyway (left by a killed process) is skipped, never written into.
    std::filesystem::path temporary;
    int fd = -1;
    if (FaultAt(Step::CreateTemporary))
        return Fail("could not create", TemporaryPrefix(target), EACCES);
    for (int attempt = 0; fd < 0 && attempt < TEMPORARY_ATTEMPTS; ++attempt) {
        temporary = TemporaryPrefix(target);
        temporary += ProcessMark() + std::to_string(temporaryCounter.fetch_add(1));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return Fail("could not create", temporary, errno);

    // The first failing step decides the message; later steps still release what was taken.
    int code = 0;
    const char* what = "";
    auto fail = [&](const char* step, int error) {
        if (code == 0) {
            code = error != 0 ? error : EIO;
            what = step;
        }
    };
    if (FaultAt(Step::Write)) {
        (void)WriteAll(fd, bytes.data(), bytes.size() / 2);
        fail("could not write", ENOSPC);
    } else if (!WriteAll(fd, bytes.data(), bytes.size())) {
        fail("could not write", errno);
    }
    if (code == 0) {
        if (FaultAt(Step::Sync))
            fail("could not flush", EIO);
        else if (::fsync(fd) != 0)
            fail("could not flush", errno);
    }
    const bool closeFault = FaultAt(Step::Close);
    if (::close(fd) != 0 || closeFault)
        fail("could not close", closeFault ? EIO : errno);
    if (code == 0) {
        if (FaultAt(Step::Rename))
            fail("could not rename over the target", EACCES);
        else if (::rename(temporary.c_str(), target.c_str()) != 0)
            fail("could not rename over the target", errno);
    }
    if (code != 0) {
        ::unlink(temporary.c_str());
        return Fail(what, temporary, code);
    }

    if (const ReplacedListener listener = replacedListener.load())
        listener(target);
    const int directoryCode = FaultAt(Step::SyncDirectory) ? EIO : SyncDirectoryOf(target);
    if (directoryCode != 0)
        return Fail("the new contents are in place but may not survive a power loss; could not flush the "
                    "directory of",
                    target, directoryCode);
    return Result<void>::Success();
}

void AtomicFile::SetReplacedListener(ReplacedListener listener) {
    replacedListener.store(listener);
}

Result<std::string> AtomicFile::ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         ReadFault* fault) {
    ReadFault ignored = ReadFault::None;
    ReadFault& why = fault != nullptr ? *fault : ignored;
    why = ReadFault::None;
    auto failure = [&](ReadFault kind, const std::string& text) {
        why = kind;
        return Result<std::string>::Failure("could not read " + path.string() + ": " + text);
    };

    // Looked at before opening: opening a FIFO waits for a writer, and opening a device may act on it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        return failure(code == ENOENT ? ReadFault::Missing : ReadFault::Unreadable, ErrnoText(code));
    }
    if (!S_ISREG(info.st_mode))
        return failure(ReadFault::NotRegularFile, KindOf(info.st_mode));

    // Non-blocking all the same, in case something else was put there in the meantime.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        if (code == ENXIO)
            return failure(ReadFault::NotRegularFile, "a socket");
        return failure(code == ENOENT ? ReadFault::Missing : ReadFault::Unreadable, ErrnoText(code));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0)
        return failure(ReadFault::Unreadable, ErrnoText(errno));
    if (!S_ISREG(info.st_mode))
        return failure(ReadFault::NotRegularFile, KindOf(info.st_mode));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failure(ReadFault::Unreadable, ErrnoText(errno));

    const std::string tooLarge = "larger than the limit of " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return failure(ReadFault::TooLarge, tooLarge);
    std::string contents;
    contents.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(ReadFault::Unreadable, ErrnoText(errno));
        }
        // A file that grows while it is read is held to the limit as well.
        if (static_cast<size_t>(n) > maxBytes - contents.size())
            return failure(ReadFault::TooLarge, tooLarge);
        contents.append(buffer, static_cast<size_t>(n));
    }
    return Result<std::string>::Success(std::move(contents));
}

std::size_t AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = TemporaryPrefix(target.filename()).string();
    const std::string ours = prefix + ProcessMark();
    std::filesystem::path directory = target.parent_path();
    if (directory.empty())
        directory = ".";
    std::size_t removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 || name.compare(0, ours.size(), ours) == 0)
            continue;
        std::error_code statusError;
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError))
            continue;
        if (WriterMayBeAlive(name.substr(prefix.size())))
            continue;
        if (std::filesystem::remove(it->path(), statusError))
            ++removed;
    }
    return removed;
}

void AtomicFile::InjectFault(Step step) {
    injectedFault.store(step);
}

} // namespace Engine
