#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

/// A fresh empty folder under the system's temporary folder, named after the label, the process and a
/// count so that parallel test processes never share one; removed with everything in it when it goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view label = "test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    /// The path as text, for building command lines and paths by concatenation.
    std::string Text() const { return path.string(); }

    /// Names of the entries directly in the folder, sorted.
    std::vector<std::string> Listing() const;

private:
    std::filesystem::path path;
};

} // namespace TestSupport
