#pragma once

#include <string>

namespace TidewatchTest {

/// A fresh empty folder under the system's temporary folder, removed with everything in it when the
/// object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& label);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace TidewatchTest
