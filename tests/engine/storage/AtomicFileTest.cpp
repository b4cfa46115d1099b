/*
 * Checks that replacing a file is all or nothing and that reading refuses what it should not take.
 * The fault tests make one chosen step of a write fail, then look at the result, the contents, the
 * folder listing and the replaced listener. Fault and listener belong to AtomicFile as a whole, so
 * the fixture resets them after each test. Other tests cover temporary files left by dead
 * processes, a cleanup running beside a writer, size limits and paths that cannot be read as
 * files.
 */
#include "engine/storage/AtomicFile.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

using TestSupport::TemporaryFolder;
using Step = AtomicFile::Step;

void WriteRaw(const std::filesystem::path& path, const std::string& contents) {
    // The stream is a temporary, so it is flushed and closed before the function returns.
    std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadRaw(const std::filesystem::path& path) {
    Result<std::string> read = AtomicFile::ReadFile(path);
    EXPECT_TRUE(read.Ok()) << read.Error();
    return read.Ok() ? read.Value() : std::string();
}

TEST(AtomicFileTest, WritesNewFileAndReplacesOldOneLeavingNoTemporaryFile) {
    TemporaryFolder dir;
    const auto target = dir / "save";
    ASSERT_TRUE(AtomicFile::WriteFile(target, std::string_view("first")).Ok());
    EXPECT_EQ(ReadRaw(target), "first");
    // The length is given because the embedded zero byte would otherwise end the string after its
    // first letter.
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::WriteFile(target, std::string_view(binary)).Ok());
    EXPECT_EQ(ReadRaw(target), binary);
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"save"});
}

struct FaultCase {
    Step step;
    // True when the step comes after the rename: the write still reports failure, but the target
    // already holds the new bytes.
    bool newContentsInPlace;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "step", c.step, "newContentsInPlace", c.newContentsInPlace);
}

// The targets the replaced listener heard of, in order.
std::vector<std::filesystem::path> heardReplaced;

void HearReplaced(const std::filesystem::path& target) {
    heardReplaced.push_back(target);
}

class AtomicFileFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        // The list outlives a single test, so it starts empty here.
        heardReplaced.clear();
        AtomicFile::SetReplacedListener(&HearReplaced);
    }
    void TearDown() override {
        // A fault that no write used up would otherwise strike the next test.
        AtomicFile::InjectFault(Step::None);
        AtomicFile::SetReplacedListener(nullptr);
    }
};

TEST_P(AtomicFileFaultTest, FailedStepIsReportedAndLeavesNoTemporaryFile) {
    TemporaryFolder dir;
    const auto target = dir / "prefs.json";
    WriteRaw(target, "old contents");
    const std::string fresh(10000, 'n');

    AtomicFile::InjectFault(GetParam().step);
    const Result<void> result = AtomicFile::WriteFile(target, std::string_view(fresh));

    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.Error().empty());
    EXPECT_EQ(ReadRaw(target), GetParam().newContentsInPlace ? fresh : "old contents");
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"prefs.json"});
    // The listener (the web build's copy to the browser's storage) hears of new contents only.
    using Heard = std::vector<std::filesystem::path>;
    EXPECT_EQ(heardReplaced, GetParam().newContentsInPlace ? Heard{target} : Heard{});

    // A fault fails one replacement only.
    ASSERT_TRUE(AtomicFile::WriteFile(target, std::string_view("later")).Ok());
    EXPECT_EQ(ReadRaw(target), "later");
    // Stops here on an empty list, since back() would then be undefined.
    ASSERT_FALSE(heardReplaced.empty());
    EXPECT_EQ(heardReplaced.back(), target);
}

// Up to the rename the old file is untouched; SyncDirectory is the only step after it, hence the
// only true.
INSTANTIATE_TEST_SUITE_P(EachStep, AtomicFileFaultTest,
                         ::testing::Values(FaultCase{Step::CreateTemporary, false},
                                           FaultCase{Step::Write, false}, FaultCase{Step::Sync, false},
                                           FaultCase{Step::Close, false}, FaultCase{Step::Rename, false},
                                           FaultCase{Step::SyncDirectory, true}));

TEST(AtomicFileTest, FaultBeforeTheFirstWriteLeavesNoFileAtAll) {
    TemporaryFolder dir;
    // With no earlier file, a failed rename must leave neither the target nor the temporary.
    AtomicFile::InjectFault(Step::Rename);
    EXPECT_FALSE(AtomicFile::WriteFile(dir / "save", std::string_view("x")).Ok());
    EXPECT_TRUE(dir.Listing().empty());
}

TEST(AtomicFileTest, WriteIntoMissingDirectoryFails) {
    TemporaryFolder dir;
    const Result<void> result = AtomicFile::WriteFile(dir / "missing" / "save", std::string_view("x"));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("missing"), std::string::npos) << result.Error();
}

TEST(AtomicFileTest, ReadFailsCleanlyOnMissingFileAndDirectory) {
    TemporaryFolder dir;
    // The folder itself stands for a path that exists but is not a file.
    for (const auto& path : {dir / "absent", dir.Path()}) {
        const Result<std::string> read = AtomicFile::ReadFile(path);
        EXPECT_FALSE(read.Ok()) << path;
        EXPECT_NE(read.Error().find(path.string()), std::string::npos) << read.Error();
    }
}

TEST(AtomicFileTest, ReadsEmptyAndLargeFiles) {
    TemporaryFolder dir;
    // An empty file is a successful read; ReadRaw also returns an empty string on failure, but
    // then it has already failed the test.
    for (const std::string& contents : {std::string(), std::string(100000, 'z')}) {
        WriteRaw(dir / "f", contents);
        EXPECT_EQ(ReadRaw(dir / "f"), contents);
    }
}

TEST(AtomicFileTest, NamesLeftByAKilledProcessWithTheSamePidDoNotFailAWrite) {
    TemporaryFolder dir;
    const auto target = dir / "save";
    // What a killed earlier run with this pid (a container's pid 1) may have left behind.
    for (int n = 0; n < 2000; ++n)
        WriteRaw(dir / ("save.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)), "stale");
    // With 2000 names of this pid taken, the write must still find one it can use.
    const Result<void> written = AtomicFile::WriteFile(target, std::string_view("fresh"));
    ASSERT_TRUE(written.Ok()) << written.Error();
    EXPECT_EQ(ReadRaw(target), "fresh");
}

TEST(AtomicFileTest, StaleTemporariesOfATargetGoAndEverythingElseStays) {
    TemporaryFolder dir;
    // Pids above the kernel's limit name processes that are gone; this pid under another mark was a
    // killed process before this one; the parent is alive and may be writing its own.
    const std::string ownPid = std::to_string(::getpid());
    const std::string liveOther = "save.tmp-" + std::to_string(::getppid()) + "-abc-1";
    for (const std::string& name :
         {std::string("save.tmp-99999999-0"), std::string("save.tmp-99999998-abc-3"),
          std::string("save.tmp-"), "save.tmp-" + ownPid + "-old-2", liveOther,
          std::string("prefs.json.tmp-99999999-0"), std::string("save.tmpx"), std::string("save"),
          std::string("save.damaged.1")})
        WriteRaw(dir / name, "x");
    std::filesystem::create_directory(dir / "save.tmp-folder");
    // The four are the files of both dead pids, the bare save.tmp- and the own pid with mark old.
    // A folder, another target's temporary and save.tmpx stay although their names look alike.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir / "save"), 4u);
    std::vector<std::string> kept{"prefs.json.tmp-99999999-0", "save",      "save.damaged.1",
                                  "save.tmp-folder",           "save.tmpx", liveOther};
    // The parent's pid decides where liveOther sorts, so the order cannot be written down in
    // advance.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.Listing(), kept);
}

TEST(AtomicFileTest, AReplacementUnderWayKeepsItsTemporaryFile) {
    TemporaryFolder dir;
    const auto target = dir / "save";
    // Atomic because the writer thread sets it while this one polls it.
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i)
            EXPECT_TRUE(AtomicFile::WriteFile(target, std::string_view(std::to_string(i))).Ok()) << i;
        done = true;
    });
    // Cleanup runs as often as it can during the 200 writes; were it to remove a temporary in use,
    // that write's rename would fail.
    while (!done)
        (void)AtomicFile::RemoveStaleTemporaries(target);
    writer.join();
    EXPECT_EQ(dir.Listing(), std::vector<std::string>{"save"});
}

TEST(AtomicFileTest, ReadRefusesAFileAboveTheLimit) {
    TemporaryFolder dir;
    WriteRaw(dir / "f", std::string(11, 'a'));
    AtomicFile::ReadFault fault = AtomicFile::ReadFault::None;
    const Result<std::string> read = AtomicFile::ReadFile(dir / "f", 10, &fault);
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(fault, AtomicFile::ReadFault::TooLarge);
    EXPECT_NE(read.Error().find("larger than the limit of 10 bytes"), std::string::npos) << read.Error();
    // The limit is inclusive: 11 bytes pass under 11 and fail under 10.
    EXPECT_EQ(AtomicFile::ReadFile(dir / "f", 11).Value(), std::string(11, 'a'));
}

class AtomicFileHostileReadTest : public ::testing::TestWithParam<TestSupport::HostilePath> {};

TEST_P(AtomicFileHostileReadTest, IsRefusedAtOnceNamingWhatIsThere) {
    TemporaryFolder dir;
    const auto path = dir / "save";
    GetParam().make(path);
    // Set up before the read, since opening a fifo that has no writer can block for good; Finish
    // then tells whether the read waited.
    TestSupport::FifoWatchdog watchdog(path);
    AtomicFile::ReadFault fault = AtomicFile::ReadFault::None;
    const Result<std::string> read = AtomicFile::ReadFile(path, AtomicFile::MAX_READ_BYTES, &fault);
    EXPECT_FALSE(watchdog.Finish()) << "the read waited";
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find(path.string()), std::string::npos) << read.Error();
    // Checked both ways: NotRegularFile is reported for the kinds left in place and for no others.
    EXPECT_EQ(fault == AtomicFile::ReadFault::NotRegularFile, GetParam().leftInPlace) << read.Error();
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileHostileReadTest, ::testing::ValuesIn(TestSupport::HostilePaths()),
                         [](const auto& info) { return TestSupport::HostileName(info.param); });

} // namespace
} // namespace Engine
