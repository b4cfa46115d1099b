/*
 * Plants awkward things at the preference path before PreferenceStore opens it: hostile file
 * kinds, an oversized file, repeated damage and leftovers of unfinished saves. The store is shared
 * by the whole process, so the fixture leaves opening to each test, after planting, and closes the
 * store at the end. Outcomes are read from the log, the folder and a later save.
 */
#include "engine/runtime/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using TestSupport::HostilePath;
using TestSupport::TemporaryFolder;

class PreferenceFileFaultsTest : public ::testing::Test {
protected:
    void TearDown() override { PreferenceStore::Close(); }
    void Reopen() {
        PreferenceStore::Close();
        PreferenceStore::Open(file);
    }

    // file is initialised from temp, so temp has to be declared first. TearDown runs while both
    // still exist, which leaves Close a folder to write into.
    TemporaryFolder temp;
    std::filesystem::path file = temp / "prefs.json";
};

class PreferencesAtHostilePathTest : public PreferenceFileFaultsTest,
                                     public ::testing::WithParamInterface<HostilePath> {};

TEST_P(PreferencesAtHostilePathTest, AreRefusedClearlyWithoutWaitingAndTheStoreGoesOn) {
    const HostilePath& hostile = GetParam();
    hostile.make(file);
    // Taken before opening, which may move the path away. symlink_status looks at a link itself,
    // so a link counts as its own kind whatever it points to.
    const auto kind = std::filesystem::symlink_status(file).type();

    LogCapture log;
    // Opening a FIFO for reading normally blocks until a writer comes; the watchdog tells whether
    // the open waited.
    TestSupport::FifoWatchdog watchdog(file);
    PreferenceStore::Open(file);
    EXPECT_FALSE(watchdog.Finish()) << "opening waited on the preference path";
    EXPECT_EQ(log.Count(PreferenceStore::LOG_PREFIX, LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count("could not be read"), 1u);
    const auto copy = temp / "prefs.json.damaged.1";
    if (hostile.leftInPlace) {
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), kind);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(copy)));
    } else {
        EXPECT_EQ(std::filesystem::symlink_status(copy).type(), kind);
    }

    PreferenceStore::SetInt("a", 2);
    const Result<void> saved = PreferenceStore::Save();
    // A file cannot take the place of a directory, so here the save has to fail and name the path;
    // with other kinds it must succeed and survive reopening.
    if (kind == std::filesystem::file_type::directory) {
        EXPECT_FALSE(saved.Ok());
        EXPECT_NE(saved.Error().find("prefs.json"), std::string::npos) << saved.Error();
    } else {
        EXPECT_TRUE(saved.Ok()) << saved.Error();
        Reopen();
        EXPECT_EQ(PreferenceStore::GetInt("a"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferencesAtHostilePathTest,
                         ::testing::ValuesIn(TestSupport::HostilePaths()),
                         [](const auto& info) { return TestSupport::HostileName(info.param); });

TEST_F(PreferenceFileFaultsTest, AFileAboveTheLimitIsKeptAsideUnread) {
    {
        std::ofstream out(file, std::ios::binary);
        out << R"({"strings":{"big":")";
        // The text is valid JSON and the filler alone reaches the limit, so size is the only
        // ground for refusing it.
        out << std::string(PreferenceStore::MAX_FILE_BYTES, 'x');
        out << R"("}})";
    }
    LogCapture log;
    PreferenceStore::Open(file);
    EXPECT_FALSE(PreferenceStore::HasKey("big"));
    EXPECT_EQ(log.Count("larger than the limit"), 1u);
    EXPECT_TRUE(std::filesystem::exists(temp / "prefs.json.damaged.1"));
}

TEST_F(PreferenceFileFaultsTest, EachDamagedFileIsKeptAndOnlyTheNewestFew) {
    LogCapture log;
    // Numbers go on rising and are not reused: after five rounds 1 and 2 are gone and 3, 4 and 5
    // remain.
    for (int i = 1; i <= 5; ++i) {
        PreferenceStore::Close();
        std::ofstream(file, std::ios::binary) << "damaged " << i;
        PreferenceStore::Open(file);
    }
    // The first three are gone, the last three kept under their own numbers.
    EXPECT_EQ(temp.Listing(), (std::vector<std::string>{"prefs.json.damaged.3", "prefs.json.damaged.4",
                                                        "prefs.json.damaged.5"}));
    EXPECT_EQ(AtomicFile::ReadFile(temp / "prefs.json.damaged.3").Value(), "damaged 3");
    EXPECT_EQ(AtomicFile::ReadFile(temp / "prefs.json.damaged.5").Value(), "damaged 5");
}

TEST_F(PreferenceFileFaultsTest, TemporaryFilesOfKilledSavesAreRemovedWhenTheStoreOpens) {
    // Pids above the kernel's limit: processes that are gone.
    for (const char* name :
         {"prefs.json.tmp-99999999-0", "prefs.json.tmp-99999999-1", "prefs.json.tmp-99999998-5"})
        std::ofstream(temp / name) << "half";
    std::ofstream(temp / "other.tmp-1-0") << "not ours";
    // The unrelated name stays because it does not begin with the preference file's name, and
    // opening creates no preference file.
    PreferenceStore::Open(file);
    EXPECT_EQ(temp.Listing(), std::vector<std::string>{"other.tmp-1-0"});
}

} // namespace
} // namespace Engine
