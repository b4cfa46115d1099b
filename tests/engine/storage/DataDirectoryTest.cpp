/*
 * Checks where the data folder lies by default, and how an override replaces it. The default cases
 * set XDG_DATA_HOME and HOME through ScopedEnvironment, which restores them afterwards. The
 * override is shared by the whole process, so its fixture clears it after each test. Path only
 * names the folder; Ensure creates it.
 */
#include "engine/storage/DataDirectory.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace Engine {
namespace {

using TestSupport::TemporaryFolder;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // Copied into a string at once, since a later setenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name))
            previous = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    // Kept as a pointer, so the name must outlive this object; string literals do.
    const char* name;
    // Empty when the variable was unset, which is restored differently from a variable set to an
    // empty text.
    std::optional<std::string> previous;
};

struct DefaultCase {
    // Null means unset, while "" means set but empty; both fall back to HOME.
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

void PrintTo(const DefaultCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "xdgDataHome", c.xdgDataHome, "home", c.home, "expected", c.expected);
}

class DataDirectoryDefaultTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DataDirectoryDefaultTest, FollowsTheUserDataDirectoryConvention) {
    // DefaultPath has to read the environment at each call for the cases to differ within one
    // process.
    ScopedEnvironment xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    ScopedEnvironment home("HOME", GetParam().home);
    EXPECT_EQ(DataDirectory::DefaultPath(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DataDirectoryDefaultTest,
    ::testing::Values(DefaultCase{"/data", "/home/p", "/data/Velora/Tidewatch"},
                      DefaultCase{nullptr, "/home/p", "/home/p/.local/share/Velora/Tidewatch"},
                      DefaultCase{"", "/home/p", "/home/p/.local/share/Velora/Tidewatch"},
                      // A relative XDG_DATA_HOME is invalid and ignored.
                      DefaultCase{"relative/data", "/home/p", "/home/p/.local/share/Velora/Tidewatch"}));

class DataDirectoryOverrideTest : public ::testing::Test {
protected:
    void TearDown() override { DataDirectory::ClearOverride(); }
    TemporaryFolder temp;
};

TEST_F(DataDirectoryOverrideTest, OverrideIsUsedAndCreatedOnDemand) {
    // Two missing levels, so Ensure must create the parent as well.
    const auto dir = temp / "nested" / "data";
    DataDirectory::SetOverride(dir);
    EXPECT_EQ(DataDirectory::Path(), dir);
    EXPECT_FALSE(std::filesystem::exists(dir));

    const Result<std::filesystem::path> ensured = DataDirectory::Ensure();
    ASSERT_TRUE(ensured.Ok()) << ensured.Error();
    EXPECT_EQ(ensured.Value(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));

    DataDirectory::ClearOverride();
    EXPECT_EQ(DataDirectory::Path(), DataDirectory::DefaultPath());
}

TEST_F(DataDirectoryOverrideTest, RelativeOverrideIsFixedAgainstTheCurrentDirectory) {
    DataDirectory::SetOverride("some/dir");
    EXPECT_EQ(DataDirectory::Path(), std::filesystem::current_path() / "some" / "dir");
}

TEST_F(DataDirectoryOverrideTest, EnsureFailsWhenAFileIsInTheWay) {
    // The stream closes at the end of the statement, so the file is there before Ensure runs.
    std::ofstream(temp / "occupied") << "x";
    DataDirectory::SetOverride(temp / "occupied");
    const Result<std::filesystem::path> ensured = DataDirectory::Ensure();
    EXPECT_FALSE(ensured.Ok());
    EXPECT_NE(ensured.Error().find("occupied"), std::string::npos) << ensured.Error();
}

} // namespace
} // namespace Engine
