/*
 * Checks the static save controller from before its first start to after a restart. Initialise
 * loads the file or begins a new record, GetSaveObject hands out shared objects kept by name hash,
 * and Save writes the record in the background, so a test waits for writes or restarts before it
 * looks at the file. Restart stands for the next run of the game: state in memory is gone and only
 * the file carries over.
 */
#include "tests/velora/save/SaveFixture.h"

#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/SimpleStringSave.h"

namespace {

using TestSupport::SaveArchive;
using TestSupport::SaveFixture;
using Velora::SaveController;
using Velora::SimpleIntSave;
using Velora::SimpleStringSave;

class SaveControllerTest : public SaveFixture {};

// Asking too early gives null and one error. Even a forced save writes nothing, since there is no
// record to write yet.
TEST_F(SaveControllerTest, BeforeInitialiseThereIsNoObjectAndNothingIsSaved) {
    EXPECT_FALSE(SaveController::IsSaveLoaded());
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number"), nullptr);
    EXPECT_EQ(logs.Count("Save controller has not been initialized", Engine::LogLevel::Error), 1u);

    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(true);
    // Without the wait, a missing file could just mean that a background write had not finished.
    SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(logs.Contains("Game is saved!"));
}

// The second Initialise must do nothing, so both the event and the log line are counted once. The
// listener is added first because the event is raised during Initialise.
TEST_F(SaveControllerTest, FirstStartGivesFreshObjectsAndRaisesLoadedOnce) {
    int loaded = 0;
    SaveController::OnSaveLoaded.Add([&] { ++loaded; });

    SaveController::Initialise(false, false, -1.0f);
    SaveController::Initialise(false, false, -1.0f);

    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(logs.Count("[Save Controller]: Save is loaded!"), 1u);
    const auto level = SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Value(), 0);
    const auto skin = SaveController::GetSaveObject<SimpleStringSave>("Skin Store Type: Boats");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Value(), "");
    // A missing file is no fault: nothing is logged above plain level, and nothing is written yet.
    for (const Engine::LogEntry& entry : logs.Entries())
        EXPECT_EQ(entry.level, Engine::LogLevel::Plain) << entry.text;
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// The name and its hash lead to the same object, so a value set through one pointer is seen
// through the other without a save.
TEST_F(SaveControllerTest, EveryCallerOfOneNameSharesOneObject) {
    SaveController::Initialise(false, false, -1.0f);
    const auto first = SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    first->SetValue(3);
    const auto again = SaveController::GetSaveObject<SimpleIntSave>(Velora::NameHash::Of("Level Number"));
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->Value(), 3);
}

// Slots are told apart by hash alone. Both names therefore get the same object, the file holds one
// slot, and the value set under the first name is found under the second.
TEST_F(SaveControllerTest, TwoNamesWithOneHashShareAContainer) {
    // Found by search: distinct names, equal hashes.
    ASSERT_EQ(Velora::NameHash::Of("slot 507999"), Velora::NameHash::Of("slot 1912523"));
    SaveController::Initialise(false, false, -1.0f);
    const auto a = SaveController::GetSaveObject<SimpleIntSave>("slot 507999");
    const auto b = SaveController::GetSaveObject<SimpleIntSave>("slot 1912523");
    EXPECT_EQ(a, b);

    a->SetValue(9);
    SaveController::Save(true);
    SaveController::WaitForWrites();
    const Velora::GlobalSave stored = ReadSaveFile();
    EXPECT_EQ(stored.SaveObjects().size(), 1u);
    EXPECT_EQ(JsonOf(stored, "slot 1912523"), R"({"value":9})");
}

// The second request gets null and an error rather than a cast of the wrong type, and the object
// already handed out keeps its value of 2.
TEST_F(SaveControllerTest, OneNameAskedForWithTwoTypesFailsSoundly) {
    SaveController::Initialise(false, false, -1.0f);
    const auto level = SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    level->SetValue(2);

    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("Level Number"), nullptr);
    EXPECT_EQ(logs.Count("already in use with another type", Engine::LogLevel::Error), 1u);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number"), level);
    EXPECT_EQ(level->Value(), 2);
}

TEST_F(SaveControllerTest, OneStoredNameReadWithTwoTypesFailsSoundly) {
    WriteSaveFile(SaveArchive({{"Level Number", R"({"value":4})"}}));
    SaveController::Initialise(false, false, -1.0f);
    // The first request decides the slot's type, whether it restores the object or makes it.
    const auto asText = SaveController::GetSaveObject<SimpleStringSave>("Level Number");
    ASSERT_NE(asText, nullptr);
    EXPECT_EQ(asText->Value(), "");
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number"), nullptr);
}

// The file holds 4 but the object starts at 0, so the file was not used. Unlike a normal first
// start, a clear one does not raise the loaded event.
TEST_F(SaveControllerTest, ClearSaveIgnoresTheFileAndRaisesNothing) {
    WriteSaveFile(SaveArchive({{"Level Number", R"({"value":4})"}}));
    int loaded = 0;
    SaveController::OnSaveLoaded.Add([&] { ++loaded; });

    SaveController::Initialise(false, true, -1.0f);

    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(logs.Contains("[Save Controller]: Created clear save!"));
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("Level Number")->Value(), 0);
}

// Game time is the stored time plus what the clock has moved since Initialise: 17.5 - 5 = 12.5 is
// saved. The next run starts its clock at 100, so it shows 12.5 until the clock reaches 101 and
// gives 13.5.
TEST_F(SaveControllerTest, GameTimeIsTheStoredTimeUntilTheClockAdvances) {
    SaveController::Initialise(false, false, 5.0f);
    SaveController::UpdateTime(17.5f);
    EXPECT_EQ(SaveController::GameTime(), 12.5f);
    SaveController::Save(true);
    const auto before = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    EXPECT_GT(SaveController::LastExitTime(), before - std::chrono::hours(15));

    Restart();
    SaveController::Initialise(false, false, 100.0f);
    EXPECT_EQ(SaveController::GameTime(), 12.5f);
    SaveController::UpdateTime(101.0f);
    EXPECT_EQ(SaveController::GameTime(), 13.5f);
}

// A restart drops the loaded record, the mark that a save is required and the listeners too: the
// second Initialise loads again, yet the old listener stays at 0.
TEST_F(SaveControllerTest, ARestartedRuntimeStartsWithNothingLoaded) {
    SaveController::Initialise(false, false, -1.0f);
    SaveController::MarkAsSaveIsRequired();
    int loaded = 0;
    SaveController::OnSaveLoaded.Add([&] { ++loaded; });

    Restart();
    EXPECT_FALSE(SaveController::IsSaveLoaded());
    EXPECT_FALSE(SaveController::IsSaveRequired());
    SaveController::Initialise(false, false, -1.0f);
    EXPECT_EQ(loaded, 0);
}

// The slot from the file comes first and the one made in this run after it. No object was
// requested for the first slot, so its line shows no text even though the file has some for it.
TEST_F(SaveControllerTest, InfoLogsEverySlotInListOrder) {
    WriteSaveFile(SaveArchive({{"Untouched", R"({"value":1})"}}));
    SaveController::Initialise(false, false, -1.0f);
    SaveController::GetSaveObject<SimpleIntSave>("Level Number")->SetValue(4);
    // Drops the messages of the start, because the list below is compared with every entry logged.
    logs.Clear();

    SaveController::Info();

    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : logs.Entries())
        lines.push_back(entry.text);
    const std::vector<std::string> expected{
        "Hash: " + std::to_string(Velora::NameHash::Of("Untouched")),
        "Save Object: ", "Hash: " + std::to_string(Velora::NameHash::Of("Level Number")),
        R"(Save Object: {"value":4})"};
    EXPECT_EQ(lines, expected);
}

} // namespace
