/*
 * Checks how the game's content folder is chosen and opened, using real folders under the system's
 * temporary directory. The fixture names three places, an override, an installed folder beside the
 * executable and a source tree, but creates none of them, so each test writes just the content it
 * needs. Find is tested for its order of preference and its error text, Open for its use of the
 * environment variable and for what Path reports afterwards. The folder in use outlives a test,
 * which is why teardown opens the checkout's content again.
 */
#include "content/ContentDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Velora::Tidewatch::Content::ContentDirectory;
namespace fs = std::filesystem;

// A content folder that reads: a copy of the checkout's levels.
void WriteContent(const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy(ContentDirectory::SourceFolder() / "levels", folder / "levels", fs::copy_options::recursive);
}

class ContentDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Tests within one process share this path, so each has to start by clearing it.
        root = fs::temp_directory_path() / ("tidewatch-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        executable = root / "prefix" / "bin";
        // This only works out a path. Nothing exists there until a test calls WriteContent.
        installed = ContentDirectory::InstalledFolder(executable);
        source = root / "source";
        override = root / "override";
        ::unsetenv(ContentDirectory::ENVIRONMENT_VARIABLE);
    }
    void TearDown() override {
        ::unsetenv(ContentDirectory::ENVIRONMENT_VARIABLE);
        // Back to the checkout's content for the suites' other tests.
        ASSERT_TRUE(ContentDirectory::Open(ContentDirectory::SourceFolder()));
        // Deleted last, once Open has moved the folder in use away from anything under root.
        fs::remove_all(root);
    }

    fs::path root, executable, installed, source, override;
};

TEST_F(ContentDirectoryTest, InstalledContentSitsUnderTheSharedDataFolder) {
    // The executable's folder is prefix/bin, so the content is reached from bin's parent, not from
    // bin itself.
    EXPECT_EQ(installed, root / "prefix" / "share" / "tidewatch" / "content");
}

// Which folder wins for each arrangement: an override alone decides; otherwise the folder beside the
// executable comes before the source checkout's.
TEST_F(ContentDirectoryTest, LooksInOverrideThenBesideTheExecutableThenInTheSourceTree) {
    // None stands for a lookup that must fail, not for an empty path.
    enum class Pick { Override, Installed, Source, None };
    struct Case {
        const char* name;
        bool overrideGiven, overrideHolds, installedHolds, sourceHolds, executableKnown;
        Pick expected;
    };
    const Case cases[] = {
        {"override beats both", true, true, true, true, true, Pick::Override},
        {"an empty override does not fall back", true, false, true, true, true, Pick::None},
        {"installed beats source", false, false, true, true, true, Pick::Installed},
        {"source when nothing is installed", false, false, false, true, true, Pick::Source},
        {"source when the executable is unknown", false, false, true, true, false, Pick::Source},
        {"nothing anywhere", false, false, false, false, true, Pick::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same three paths, so content left by the case before would change
        // which folder wins.
        fs::remove_all(root);
        // The override folder exists in every case, so the second case meets a folder that is
        // there but holds no levels, rather than a missing one.
        fs::create_directories(override);
        if (c.overrideHolds)
            WriteContent(override);
        if (c.installedHolds)
            WriteContent(installed);
        if (c.sourceHolds)
            WriteContent(source);
        // An empty path means "not given". In the fifth case the installed content is on disk, but
        // without the executable's folder nothing leads to it, so the source is expected.
        const auto found = ContentDirectory::Find(c.overrideGiven ? override : fs::path(),
                                                  c.executableKnown ? executable : fs::path(), source);
        switch (c.expected) {
        case Pick::Override:
            ASSERT_TRUE(found) << found.Error();
            EXPECT_EQ(found.Value(), override);
            break;
        case Pick::Installed:
            ASSERT_TRUE(found) << found.Error();
            EXPECT_EQ(found.Value(), installed);
            break;
        case Pick::Source:
            ASSERT_TRUE(found) << found.Error();
            EXPECT_EQ(found.Value(), source);
            break;
        case Pick::None:
            ASSERT_FALSE(found);
            EXPECT_NE(found.Error().find("levels/levels.json"), std::string::npos) << found.Error();
            break;
        }
    }
}

TEST_F(ContentDirectoryTest, AFailedLookupNamesEveryFolderTried) {
    // Nothing has been written, and the empty override leaves the other two folders to be tried,
    // so both must appear in the message.
    const auto found = ContentDirectory::Find({}, executable, source);
    ASSERT_FALSE(found);
    EXPECT_NE(found.Error().find(installed.string()), std::string::npos) << found.Error();
    EXPECT_NE(found.Error().find(source.string()), std::string::npos) << found.Error();
    EXPECT_NE(found.Error().find("--content-dir"), std::string::npos) << found.Error();
}

TEST_F(ContentDirectoryTest, OpenTakesTheEnvironmentVariableUnlessAFolderIsNamed) {
    // Both folders hold readable content, so only the order of preference can decide the result.
    WriteContent(override);
    WriteContent(source);
    ::setenv(ContentDirectory::ENVIRONMENT_VARIABLE, override.c_str(), 1);
    auto opened = ContentDirectory::Open({});
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ(opened.Value(), override);
    EXPECT_EQ(ContentDirectory::Path(), override);

    // The variable is still set here, so this shows that a named folder wins over it.
    opened = ContentDirectory::Open(source);
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ(ContentDirectory::Path(), source);
}

TEST_F(ContentDirectoryTest, OpenFailsOnLevelsThatDoNotReadAndKeepsTheFolderInUse) {
    const fs::path before = ContentDirectory::Path();
    fs::create_directories(override / "levels");
    // The file exists but does not parse, which separates this failure from a missing file. The
    // temporary stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(override / ContentDirectory::LEVELS_DATABASE) << "not json";
    const auto opened = ContentDirectory::Open(override);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.Error().find("cannot be read"), std::string::npos) << opened.Error();
    EXPECT_EQ(ContentDirectory::Path(), before);
}

} // namespace
