/*
 * Puts awkward things at the save path, fills the disk or makes the folder read-only, and checks
 * that a failed load or save is logged, that an unwritten change stays pending and that the last
 * good save survives. The usual cycle is Initialise to load, SaveLevel to change the level and
 * wait for the write, and LoadedLevel to restart the runtime and read the result back from disk.
 */
#include "tests/velora/save/SaveFixture.h"

#include "tests/support/HostilePaths.h"
#include "tests/support/SmallFileSystem.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"

#include <fstream>
#include <iterator>

namespace {

using TestSupport::HostilePath;
using TestSupport::SaveFixture;
using Velora::SaveController;
using Velora::SimpleIntSave;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveHostilePathTest : public SaveFixture {
protected:
    std::shared_ptr<SimpleIntSave> Level() {
        return SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    }
    // The restart drops the level held in memory, so the value returned comes from what Initialise
    // finds on disk.
    int32_t LoadedLevel() {
        Restart();
        SaveController::Initialise(false, false, -1.0f);
        return Level()->Value();
    }
    // Waits for the write before returning, so that the caller can check the log, the pending flag
    // and the file without racing a background write.
    void SaveLevel(int32_t level) {
        Level()->SetValue(level);
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(false);
        SaveController::WaitForWrites();
    }
};

class SaveAtHostilePathTest : public SaveHostilePathTest,
                              public ::testing::WithParamInterface<HostilePath> {};

TEST_P(SaveAtHostilePathTest, IsRefusedClearlyWithoutWaitingAndTheGameGoesOn) {
    const HostilePath& hostile = GetParam();
    hostile.make(SaveFile());
    // symlink_status does not follow links, so a link is recorded as a link. The type is taken
    // before Initialise, which may move the entry aside.
    const auto kind = std::filesystem::symlink_status(SaveFile()).type();

    // Opening a FIFO can block until the other end is opened, so the watchdog must be in place
    // before the load starts.
    TestSupport::FifoWatchdog watchdog(SaveFile());
    SaveController::Initialise(false, false, -1.0f);
    EXPECT_FALSE(watchdog.Finish()) << "loading waited on the save path";

    EXPECT_EQ(Level()->Value(), 0);
    EXPECT_EQ(logs.Count("could not be read", Engine::LogLevel::Error), 1u);
    if (hostile.leftInPlace) {
        EXPECT_EQ(std::filesystem::symlink_status(SaveFile()).type(), kind);
        EXPECT_EQ(logs.Count("it was left in place"), 1u);
        // Asking about the entry itself makes a dangling link count as present, which a plain
        // exists on the path would miss.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp / "save.damaged.1")));
    } else {
        EXPECT_EQ(std::filesystem::symlink_status(temp / "save.damaged.1").type(), kind);
    }

    SaveLevel(3);
    if (kind == std::filesystem::file_type::directory) {
        // Nothing can replace a folder: every save says so and the change waits.
        EXPECT_TRUE(logs.Contains("could not be written"));
        EXPECT_TRUE(SaveController::IsSaveRequired());
        EXPECT_FALSE(logs.Contains("Game is saved!"));
    } else {
        EXPECT_EQ(LoadedLevel(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveAtHostilePathTest, ::testing::ValuesIn(TestSupport::HostilePaths()),
                         [](const auto& info) { return TestSupport::HostileName(info.param); });

TEST_F(SaveHostilePathTest, AFullDiskFailsTheSaveClearlyAndKeepsTheLastGoodOne) {
    TestSupport::SmallFileSystem disk(temp / "disk", 256 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    // The fixture has already started a runtime on the outer folder, hence the restart after the
    // override moves to the small disk.
    Engine::DataDirectory::SetOverride(temp / "disk");
    Restart();
    SaveController::Initialise(false, false, -1.0f);
    SaveLevel(4);
    const std::string good = FileBytes(temp / "disk" / "save");
    ASSERT_FALSE(good.empty());
    {
        // Fills what is left, then some slots that no longer fit.
        std::ofstream filler(temp / "disk" / "filler", std::ios::binary);
        // The stream turns false at the first failed write, which ends the loop. 256 KiB holds at
        // most 64 blocks of 4096 bytes.
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    // The extra slots make the new record much larger than the good one, so it cannot fit into
    // space left over by the filler.
    for (int i = 0; i < 200; ++i)
        SaveController::GetSaveObject<SimpleIntSave>("slot " + std::to_string(i))->SetValue(i);
    SaveLevel(5);

    EXPECT_TRUE(logs.Contains("No space left on device"));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_EQ(FileBytes(temp / "disk" / "save"), good);

    // Space again: the next save point writes the change.
    std::filesystem::remove(temp / "disk" / "filler");
    // No new mark is made here: the change is still pending from the failed save.
    SaveController::Save(false);
    SaveController::WaitForWrites();
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(LoadedLevel(), 5);
    // The disk object is destroyed before the fixture ends its runtime, so the runtime that used
    // the disk is ended here first.
    Restart();
}

TEST_F(SaveHostilePathTest, AReadOnlyFolderFailsTheSaveClearlyAndKeepsTheLastGoodOne) {
    TestSupport::SmallFileSystem disk(temp / "disk", 256 * 1024);
    // Permission bits do not stop root, so root needs a read-only mount, while other users just
    // lose the owner's write bit.
    const bool root = ::geteuid() == 0;
    if (root && !disk.Mounted())
        GTEST_SKIP() << "root ignores folder permissions and may not mount here";
    Engine::DataDirectory::SetOverride(temp / "disk");
    Restart();
    SaveController::Initialise(false, false, -1.0f);
    SaveLevel(4);
    const std::string good = FileBytes(temp / "disk" / "save");
    if (root)
        ASSERT_TRUE(disk.MakeReadOnly());
    else
        std::filesystem::permissions(temp / "disk", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);

    SaveLevel(5);
    EXPECT_TRUE(logs.Contains("could not be written"));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_EQ(FileBytes(temp / "disk" / "save"), good);
    EXPECT_EQ(LoadedLevel(), 4);
    // Files in a folder cannot be deleted without write permission on it, so the bit is given back
    // before cleanup.
    if (!root)
        std::filesystem::permissions(temp / "disk", std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    Restart();
}

} // namespace
