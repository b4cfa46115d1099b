#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {
std::atomic<AtomicFile::Step> injectedFault{AtomicFile::Step::None};
std::atomic<unsigned> temporaryCounter{0};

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
} // namespace

Result<void> AtomicFile::WriteFile(const std::filesystem::path& target, std::string_view bytes) {
    return WriteFile(target, std::span<const std::uint8_t>(
                                 reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Result<void> AtomicFile::WriteFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // A name of its own per write, so two writers never share a temporary file.
    std::filesystem::path temporary = target;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter.fetch_add(1));

    if (FaultAt(Step::CreateTemporary))
        return Fail("could not create", temporary, EACCES);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

    const int directoryCode = FaultAt(Step::SyncDirectory) ? EIO : SyncDirectoryOf(target);
    if (directoryCode != 0)
        return Fail("the new contents are in place but may not survive a power loss; could not flush the "
                    "directory of",
                    target, directoryCode);
    return Result<void>::Success();
}

Result<std::string> AtomicFile::ReadFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result<std::string>::Failure("could not open " + path.string() + ": " + ErrnoText(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return Result<std::string>::Failure("could not read " + path.string() + ": " + ErrnoText(code));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Result<std::string>::Failure("could not read " + path.string() + ": not a regular file");
    }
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
            const int code = errno;
            ::close(fd);
            return Result<std::string>::Failure("could not read " + path.string() + ": " + ErrnoText(code));
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return Result<std::string>::Success(std::move(contents));
}

void AtomicFile::InjectFault(Step step) {
    injectedFault.store(step);
}

} // namespace Engine
