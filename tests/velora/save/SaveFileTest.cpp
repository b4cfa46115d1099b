/*
 * Checks what reaches the save file and what happens when writing or reading it goes wrong. A save
 * goes to a temporary file that is then renamed over the old one, so a failure at any step must
 * leave the previous save whole and the change still marked as unsaved. A file that cannot be read
 * is moved aside under a numbered name and a fresh record takes its place. Tests mostly save a
 * level, restart the runtime and load it again, with a fault, damage or leftover file put in
 * between.
 */
#include "tests/velora/save/SaveFixture.h"

#include "tests/support/HostilePaths.h"
#include "tests/support/PrintFields.h"
#include "velora/save/BaseSaveWrapper.h"
#include "velora/save/SaveController.h"
#include "velora/save/Serializer.h"
#include "velora/save/SimpleBoolSave.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/SimpleStringSave.h"
#include "velora/save/WebGLSaveWrapper.h"

#include <fstream>
#include <iterator>

namespace {

using TestSupport::SaveArchive;
using TestSupport::SaveFixture;
using Velora::SaveController;
using Velora::SimpleBoolSave;
using Velora::SimpleIntSave;
using Velora::SimpleStringSave;
using Step = Engine::AtomicFile::Step;

// Read in binary mode so that damaged bytes compare exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveFileTest : public SaveFixture {
protected:
    // An unforced save writes only when one has been marked as required, so the mark comes first.
    // The write may still be running on return: callers wait for writes or restart before they
    // look at the file.
    void SaveLevel(int32_t level) {
        SaveController::Initialise(false, false, -1.0f);
        SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(level);
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(false);
    }
    // The restart comes first so that the number is read from the file and not from the object
    // still in memory. A result of 0 means that nothing was loaded for the level.
    int32_t LoadedLevel() {
        Restart();
        SaveController::Initialise(false, false, -1.0f);
        return SaveController::GetSaveObject<SimpleIntSave>("Level Number")->Value();
    }
};

TEST_F(SaveFileTest, ASaveWrittenByOneRuntimeIsReadByTheNext) {
    SaveController::Initialise(false, false, -1.0f);
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(4);
    SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats")->SetValue("boat_red");
    SaveController::GetSaveObject<SimpleBoolSave>("Skin :boat_red")->SetValue(true);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    // The mark is cleared as soon as the write is handed over, before it has finished; a write
    // that fails sets it again.
    EXPECT_FALSE(SaveController::IsSaveRequired());

    // No wait: shutting the runtime down lets the background write finish.
    Restart();
    EXPECT_TRUE(logs.Contains("[Save Controller]: Game is saved!"));
    SaveController::Initialise(false, false, -1.0f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number")->Value(), 4);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats")->Value(), "boat_red");
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("Skin :boat_red")->Value());
    // Only the save itself may be left in the folder, with no temporary file beside it.
    EXPECT_EQ(temp.Listing(), std::vector<std::string>{"save"});
}

TEST_F(SaveFileTest, TheFileHoldsEachObjectAsJsonTextUnderItsNameHash) {
    SaveLevel(4);
    SaveController::WaitForWrites();
    const Velora::GlobalSave stored = ReadSaveFile();
    ASSERT_EQ(stored.SaveObjects().size(), 1u);
    EXPECT_EQ(stored.SaveObjects()[0]->Hash(), -214094059);
    EXPECT_EQ(stored.SaveObjects()[0]->Json(), R"({"value":4})");
}

// A slot nobody requested keeps its text as loaded, without being parsed and written again. This
// lets data of an object this run does not use survive unchanged, down to its spacing and the form
// of 2.50.
TEST_F(SaveFileTest, AnObjectNobodyAsksForIsCarriedOverByteForByte) {
    // Text this writer would never produce, so that any re-encoding shows.
    const std::string untouched = R"({ "amount" : 250, "extra": [1, 2.50] })";
    WriteSaveFile(SaveArchive({{"currency:0", untouched}, {"Level Number", R"({"value":1})"}}));

    // The second round starts from a file this writer made itself, so the untouched text has to
    // survive being loaded and written twice.
    for (int32_t level : {2, 3}) {
        SaveController::Initialise(false, false, -1.0f);
        SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(level);
        SaveController::Save(true);
        Restart();
        const Velora::GlobalSave stored = ReadSaveFile();
        EXPECT_EQ(JsonOf(stored, "currency:0"), untouched);
        EXPECT_EQ(JsonOf(stored, "Level Number"), R"({"value":)" + std::to_string(level) + "}");
        // Slots keep their order: loaded ones first, in file order.
        ASSERT_EQ(stored.SaveObjects().size(), 2u);
        EXPECT_EQ(stored.SaveObjects()[0]->Hash(), Velora::NameHash::Of("currency:0"));
    }
}

// A write can be seen even when the content is the same, because the rename puts a new file in
// place. The temporary file exists beside the old one until then, so the two cannot share an inode
// number.
TEST_F(SaveFileTest, SaveWithoutChangeWritesNothingAndAForcedSaveAlwaysWrites) {
    SaveLevel(4);
    SaveController::WaitForWrites();
    const ino_t written = SaveFileIdentity();
    ASSERT_NE(written, 0u);
    // Drops the message of the first save, so the count of 2 at the end covers just the two forced
    // ones.
    logs.Clear();

    SaveController::Save(false);
    SaveController::WaitForWrites();
    EXPECT_EQ(SaveFileIdentity(), written);
    EXPECT_FALSE(logs.Contains("Game is saved!"));

    SaveController::Save(true);
    SaveController::WaitForWrites();
    const ino_t forced = SaveFileIdentity();
    EXPECT_NE(forced, written);
    SaveController::Save(true);
    SaveController::WaitForWrites();
    EXPECT_NE(SaveFileIdentity(), forced);
    EXPECT_EQ(logs.Count("[Save Controller]: Game is saved!"), 2u);
}

class FailedWriteTest : public SaveFileTest, public ::testing::WithParamInterface<Step> {};

// Runs once for each step of the write. The file must stay the same byte for byte, and the failure
// must put back the mark that Save had cleared, or the change would be lost without notice.
TEST_P(FailedWriteTest, LeavesThePreviousSaveReadable) {
    SaveLevel(4);
    SaveController::WaitForWrites();
    const std::string good = FileBytes(SaveFile());

    // The fault hits one write only: the later save in this test succeeds without it being taken
    // back.
    Engine::AtomicFile::InjectFault(GetParam());
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(5);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false);
    SaveController::WaitForWrites();

    // Logged, never as saved, and the change is still to be written.
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_TRUE(logs.Contains("could not be written"));
    EXPECT_EQ(logs.Count("[Save Controller]: The game could not be saved", Engine::LogLevel::Error), 1u);
    // This one message belongs to the first, good save.
    EXPECT_EQ(logs.Count("Game is saved!"), 1u);
    EXPECT_EQ(FileBytes(SaveFile()), good);
    EXPECT_EQ(temp.Listing(), std::vector<std::string>{"save"});

    // The next save point writes the change without a new one being made.
    SaveController::Save(false);
    SaveController::WaitForWrites();
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(logs.Count("Game is saved!"), 2u);
    EXPECT_EQ(LoadedLevel(), 5);
}

TEST_P(FailedWriteTest, OnThisThreadIsReportedToTheCaller) {
    // This wrapper writes on the calling thread, so Save can return the outcome itself and the
    // test needs no waiting. It has to be active before the first save is made.
    Velora::BaseSaveWrapper::SetActiveWrapper(std::make_shared<Velora::WebGLSaveWrapper>());
    SaveLevel(4);
    logs.Clear();

    Engine::AtomicFile::InjectFault(GetParam());
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(5);
    SaveController::MarkAsSaveIsRequired();
    EXPECT_FALSE(SaveController::Save(false));
    EXPECT_TRUE(SaveController::IsSaveRequired());
    EXPECT_FALSE(logs.Contains("Game is saved!"));

    // The failed save used up the first fault, so the custom save needs one of its own.
    Engine::AtomicFile::InjectFault(GetParam());
    Velora::GlobalSave custom;
    custom.Init(0.0f);
    EXPECT_FALSE(SaveController::SaveCustom(custom));

    // The failed custom save has not touched the mark or the record in use, so an unforced save
    // still has the 5 to write.
    EXPECT_TRUE(SaveController::Save(false));
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(LoadedLevel(), 5);
}

INSTANTIATE_TEST_SUITE_P(EveryStepBeforeTheRename, FailedWriteTest,
                         ::testing::Values(Step::CreateTemporary, Step::Write, Step::Sync, Step::Close,
                                           Step::Rename));

// The function gets the bytes of a good save and returns those to put in its place, so a case can
// alter them or ignore them.
struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name);
}

class DamagedFileTest : public SaveFileTest, public ::testing::WithParamInterface<DamageCase> {};

// The damaged bytes must survive under the numbered name, both after the start and after the next
// save. The loaded event is still raised, so listeners can go on with the fresh record, but the
// log must not claim that the save was loaded.
TEST_P(DamagedFileTest, IsKeptAsideAndAFreshRecordIsUsed) {
    SaveLevel(4);
    Restart();
    const std::string damaged = GetParam().damage(FileBytes(SaveFile()));
    {
        // The block closes the stream, so the bytes are in the file before Initialise reads it.
        std::ofstream out(SaveFile(), std::ios::binary | std::ios::trunc);
        out << damaged;
    }
    logs.Clear();
    int loaded = 0;
    // Added after the restart, which would have dropped the listener.
    SaveController::OnSaveLoaded.Add([&] { ++loaded; });

    SaveController::Initialise(false, false, -1.0f);

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number")->Value(), 0);
    EXPECT_EQ(logs.Count("could not be read", Engine::LogLevel::Error), 1u);
    EXPECT_FALSE(logs.Contains("Save is loaded!")) << "the player's save was not loaded";
    EXPECT_EQ(logs.Count("[Save Controller]: Created new save in place of the damaged one!"), 1u);
    EXPECT_EQ(FileBytes(temp / "save.damaged.1"), damaged);
    // The damaged file was moved, not copied, so no save exists under the normal name until the
    // next write.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // The next save writes a good file and leaves the damaged one alone.
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(1);
    SaveController::Save(true);
    EXPECT_EQ(LoadedLevel(), 1);
    EXPECT_EQ(FileBytes(temp / "save.damaged.1"), damaged);
}

// XOR with a nonzero value always changes the byte, and the length stays the same, so the damage
// cannot be found by size. The input must hold at least one byte.
std::string FlipByte(std::string bytes) {
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(DamageCase{"Empty", [](std::string) { return std::string(); }},
                      DamageCase{"Text", [](std::string) { return std::string("{\"level\":4}"); }},
                      DamageCase{"Truncated", [](std::string b) { return b.substr(0, b.size() - 3); }},
                      DamageCase{"FlippedByte", FlipByte},
                      DamageCase{
                          "AnotherRecord",
                          [](std::string) {
                              const auto bytes = TestSupport::SaveArchive({{"Level Number", "{}"}}, "Level");
                              return std::string(bytes.begin(), bytes.end());
                          }},
                      DamageCase{"SlotWithoutText",
                                 [](std::string) {
                                     // The archive itself is well formed, but its only slot has a
                                     // hash and no JSON text. Reading it has to fail on the
                                     // content of the record, not on broken bytes. The slot is
                                     // written before the root because the root refers to it by
                                     // id.
                                     Engine::ArchiveWriter writer;
                                     const Engine::ArchiveId slot = writer.BeginObject("SavedDataContainer");
                                     writer.WriteInt32("hash", -214094059);
                                     writer.EndObject();
                                     const Engine::ArchiveId root = writer.BeginObject("GlobalSave");
                                     const std::vector<Engine::ArchiveId> slots{slot};
                                     writer.WriteRefArray("saveObjects", slots);
                                     writer.EndObject();
                                     const auto bytes = writer.Finish(root);
                                     return std::string(bytes.begin(), bytes.end());
                                 }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Replaces the whole content; the stream closes on return, so the bytes are there for the next
// start.
void Damage(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The second start finds number 1 taken and uses 2, so an earlier damaged save is never
// overwritten by a later one.
TEST_F(SaveFileTest, EachDamagedSaveIsKeptUnderItsOwnNumber) {
    SaveLevel(4);
    Restart();
    Damage(SaveFile(), "first damage");
    SaveController::Initialise(false, false, -1.0f);
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(1);
    SaveController::Save(true);
    Restart();
    Damage(SaveFile(), "second damage");
    SaveController::Initialise(false, false, -1.0f);

    EXPECT_EQ(FileBytes(temp / "save.damaged.1"), "first damage");
    EXPECT_EQ(FileBytes(temp / "save.damaged.2"), "second damage");
    EXPECT_TRUE(logs.Contains("was kept aside as \"" + (temp / "save.damaged.2").string() + "\""));
}

struct OldCopyCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const OldCopyCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name);
}

// Each case puts something other than a regular file at "save.damaged", the name without a number,
// before the damaged save is found.
class InTheWayOfTheCopyTest : public SaveFileTest, public ::testing::WithParamInterface<OldCopyCase> {};

// Whatever lies at that name must neither stop the start nor be removed, and the next save has to
// work. The fifo is the hard case: opening one can block until another process opens its other
// end, so a start that opened it could hang.
TEST_P(InTheWayOfTheCopyTest, DoesNotStopTheDamagedSaveFromBeingReplaced) {
    SaveLevel(4);
    Restart();
    GetParam().make(temp / "save.damaged");
    Damage(SaveFile(), "damaged");
    SaveController::Initialise(false, false, -1.0f);
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(6);
    SaveController::Save(true);
    SaveController::WaitForWrites();
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(LoadedLevel(), 6);
    // Looks at the entry itself without following a link or opening it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temp / "save.damaged")));
    EXPECT_FALSE(logs.Contains("could not be written"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InTheWayOfTheCopyTest,
    ::testing::Values(OldCopyCase{"EmptyFolder", [](const auto& p) { std::filesystem::create_directory(p); }},
                      OldCopyCase{"FullFolder",
                                  [](const auto& p) {
                                      std::filesystem::create_directory(p);
                                      std::ofstream(p / "inside") << "x";
                                  }},
                      OldCopyCase{"Fifo", TestSupport::MakeFifo}),
    [](const ::testing::TestParamInfo<OldCopyCase>& info) { return std::string(info.param.name); });

// The number after "tmp-" is the pid of the writer. A start removes such a file when that process
// is gone, and the real save beside it still loads.
TEST_F(SaveFileTest, TemporaryFilesOfKilledWritesAreRemovedOnTheNextStart) {
    SaveLevel(4);
    Restart();
    // Pids above the kernel's limit: processes that are gone.
    for (const char* name : {"save.tmp-99999999-0", "save.tmp-99999999-1", "save.tmp-99999998-9"})
        std::ofstream(temp / name) << "half a save";
    EXPECT_EQ(LoadedLevel(), 4);
    EXPECT_EQ(temp.Listing(), std::vector<std::string>{"save"});
}

// The archive is intact and only the JSON text of one slot is cut short, so the file is not put
// aside. That object begins at its default with one error logged, and the other slot still loads
// its value.
TEST_F(SaveFileTest, ADamagedObjectTextStartsThatObjectAfreshOnly) {
    WriteSaveFile(
        SaveArchive({{"Level Number", R"({"value":)"}, {"Skin Store Type: Boats", R"({"value":"b"})"}}));
    SaveController::Initialise(false, false, -1.0f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number")->Value(), 0);
    EXPECT_EQ(logs.Count("could not be read, it starts afresh", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats")->Value(), "b");
}

} // namespace
