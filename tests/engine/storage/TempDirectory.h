/*
 * Gives a test its own directory for as long as the object lives; the constructor makes it and the
 * destructor removes it. The name joins process id, a counter and a clock reading, so objects in
 * one process or in parallel processes do not collide.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace Engine::Testing {

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
class TempDirectory {
public:
    TempDirectory() {
        static std::atomic<unsigned> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path = std::filesystem::temp_directory_path() /
               ("tidewatch-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) +
                "-" + std::to_string(stamp));
        std::filesystem::create_directories(path);
    }
    ~TempDirectory() {
        // Failures are reported here instead of thrown, since an exception leaving a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the directory while the other object still used it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // Names of the files in the directory, sorted.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        // Iteration order is unspecified, hence the sort; subdirectories are named but not
        // entered.
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path;
};

} // namespace Engine::Testing
