/*
 * Checks when and in what order the save controller's writes reach the disk: in the background, at
 * shutdown, on the auto-save timer and through the tooling calls. GatedWrapper holds a background
 * write so that a test can change the record or save again in the meantime, then opens the gate
 * and waits for the writes to finish. A test selects its back-end before Initialise, and the
 * results are read from the file itself, apart from the controller's record in memory.
 */
#include "tests/velora/save/SaveFixture.h"

#include "engine/runtime/Time.h"
#include "velora/save/BaseSaveWrapper.h"
#include "velora/save/DefaultSaveWrapper.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/WebGLSaveWrapper.h"
#include "velora/tween/Tween.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

using TestSupport::SaveFixture;
using Velora::GlobalSave;
using Velora::SaveController;
using Velora::SimpleIntSave;

// The default back-end behind a gate: each write announces itself and waits until the gate opens, so a
// test can act while a background write is in progress. The gate opens by itself after a while so that a
// failing test cannot hang.
class GatedWrapper final : public Velora::BaseSaveWrapper {
public:
    GlobalSave Load(std::string_view fileName) override { return inner.Load(fileName); }
    bool Save(const GlobalSave& globalSave, std::string_view fileName) override {
        {
            // Waiting on the condition releases the mutex, so the test thread can still call
            // Started or Open while this write is held. Once the gate is open the predicate is
            // true at once and later writes pass straight through.
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
        }
        // Runs outside the lock so that the counters stay readable during the file write.
        const bool stored = inner.Save(globalSave, fileName);
        std::lock_guard lock(mutex);
        // Counts the attempt whether or not the inner back-end stored the record.
        ++finished;
        return stored;
    }
    void Delete(std::string_view fileName) override { inner.Delete(fileName); }
    // The gate needs a background thread: a write on the test's own thread would block the code
    // that has to open it.
    bool UseThreads() const override { return true; }

    // Gives up after ten seconds without reporting it, so the caller's own expectations must catch
    // a write that did not start.
    void WaitUntilStarted(int count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return started >= count; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    int Started() {
        std::lock_guard lock(mutex);
        return started;
    }
    int Finished() {
        std::lock_guard lock(mutex);
        return finished;
    }

private:
    Velora::DefaultSaveWrapper inner;
    std::mutex mutex;
    // Shared by held writes waiting for the gate and tests waiting for a start, so each change
    // wakes all waiters, who check their own condition.
    std::condition_variable changed;
    bool open = false;
    int started = 0;
    int finished = 0;
};

class SaveWriterTest : public SaveFixture {
protected:
    std::shared_ptr<SimpleIntSave> Level() {
        return SaveController::GetSaveObject<SimpleIntSave>("Level Number");
    }
    // The prefix {"value": is nine characters long, so for {"value":5} the number starts at index
    // 9 and stoi stops at the brace. Gives -1 when the file has no such slot.
    int32_t StoredLevel() {
        const std::optional<std::string> json = JsonOf(ReadSaveFile(), "Level Number");
        return json ? std::stoi(json->substr(9)) : -1;
    }
};

TEST_F(SaveWriterTest, SavingWhileTheLastWriteRunsQueuesOnlyTheNewestSnapshot) {
    auto gated = std::make_shared<GatedWrapper>();
    Velora::BaseSaveWrapper::SetActiveWrapper(gated);
    SaveController::Initialise(false, false, -1.0f);
    auto level = Level();

    level->SetValue(1);
    SaveController::Save(true);
    gated->WaitUntilStarted(1);

    // The main thread goes on changing the record and saving while the first write is held.
    for (int32_t value = 2; value <= 5; ++value) {
        level->SetValue(value);
        SaveController::GetSaveObject<SimpleIntSave>("Other " + std::to_string(value))->SetValue(value);
        SaveController::Save(true);
    }
    // Set after the last Save, so finding 5 in the file shows that a snapshot is taken when Save
    // is called and not when the write begins.
    level->SetValue(6);
    EXPECT_EQ(gated->Finished(), 0);

    gated->Open();
    SaveController::WaitForWrites();
    // Five saves give two writes: the held one with level 1, and one with level 5 that replaced
    // the waiting snapshots 2 to 4.
    EXPECT_EQ(gated->Started(), 2);
    EXPECT_EQ(StoredLevel(), 5);
    // The level plus "Other 2" to "Other 5" makes five slots.
    EXPECT_EQ(ReadSaveFile().SaveObjects().size(), 5u);
}

TEST_F(SaveWriterTest, GameIsSavedIsLoggedOnlyOnceTheFileIsWritten) {
    auto gated = std::make_shared<GatedWrapper>();
    Velora::BaseSaveWrapper::SetActiveWrapper(gated);
    SaveController::Initialise(false, false, -1.0f);
    Level()->SetValue(1);
    SaveController::Save(true);
    gated->WaitUntilStarted(1);
    EXPECT_FALSE(logs.Contains("Game is saved!"));

    gated->Open();
    SaveController::WaitForWrites();
    EXPECT_EQ(logs.Count("[Save Controller]: Game is saved!"), 1u);
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(SaveWriterTest, ShutdownFinishesTheQueuedWrites) {
    auto gated = std::make_shared<GatedWrapper>();
    Velora::BaseSaveWrapper::SetActiveWrapper(gated);
    SaveController::Initialise(false, false, -1.0f);
    Level()->SetValue(1);
    SaveController::Save(true);
    gated->WaitUntilStarted(1);
    Level()->SetValue(2);
    SaveController::Save(true);
    gated->Open();

    // The gate must be open by now, or ending the runtime would wait on the held write. The test's
    // own pointer keeps the wrapper and its counters alive after the restart.
    Restart();
    EXPECT_EQ(gated->Finished(), 2);
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(SaveWriterTest, ABackEndWithoutThreadsWritesBeforeSaveReturns) {
    Velora::BaseSaveWrapper::SetActiveWrapper(std::make_shared<Velora::WebGLSaveWrapper>());
    EXPECT_FALSE(Velora::BaseSaveWrapper::ActiveWrapper()->UseThreads());
    SaveController::Initialise(false, false, -1.0f);
    Level()->SetValue(8);
    SaveController::Save(true);
    // Read without WaitForWrites on purpose, since the write must be complete when Save returns.
    EXPECT_EQ(StoredLevel(), 8);

    // The selection lasts until the runtime shuts down.
    Restart();
    EXPECT_TRUE(Velora::BaseSaveWrapper::ActiveWrapper()->UseThreads());
}

TEST_F(SaveWriterTest, AutoSaveWritesEverySaveDelayOfScaledTimeWhenRequired) {
    runtime->Create("Tween").AddComponent<Velora::Tween>();
    Velora::Tween::Initialise(300, 30, 0, false);
    SaveController::Initialise(true, false, -1.0f);
    // The repeated call must not change the timing or the number of saves checked below.
    SaveController::Initialise(true, false, -1.0f);
    SaveController::MarkAsSaveIsRequired();

    // 290 frames of 0.1 s make 29 s, just short of the save at 30 s. The next 20 frames bring the
    // time to 31 s.
    runtime->Frames(290, 0.1f);
    SaveController::WaitForWrites();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    runtime->Frames(20, 0.1f);
    SaveController::WaitForWrites();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    const ino_t first = SaveFileIdentity();

    // Nothing required: the next auto-save writes nothing.
    runtime->Frames(300, 0.1f);
    SaveController::WaitForWrites();
    EXPECT_EQ(SaveFileIdentity(), first);

    // Paused game time holds the auto-save back.
    SaveController::MarkAsSaveIsRequired();
    Engine::Time::SetTimeScale(0.0f);
    // Forty seconds of frames add no scaled time at zero scale, so the pending change has to wait
    // for the 300 frames after the scale is restored.
    runtime->Frames(400, 0.1f);
    SaveController::WaitForWrites();
    EXPECT_EQ(SaveFileIdentity(), first);
    Engine::Time::SetTimeScale(1.0f);
    runtime->Frames(300, 0.1f);
    SaveController::WaitForWrites();
    EXPECT_NE(SaveFileIdentity(), first);
    // One save from the first interval and one after the pause. The interval with nothing pending
    // adds no message.
    EXPECT_EQ(logs.Count("[Save Controller]: Game is saved!"), 2u);
}

TEST_F(SaveWriterTest, SaveCustomWritesTheGivenRecordAtOnce) {
    SaveController::Initialise(false, false, -1.0f);
    Level()->SetValue(1);
    SaveController::Save(true);

    GlobalSave custom;
    custom.Init(0.0f);
    custom.GetSaveObject<SimpleIntSave>("Level Number")->SetValue(9);
    SaveController::SaveCustom(custom);
    // The earlier Save may still be in the background and nothing waits for it here, so the custom
    // record has to land after it. The loaded record keeps its own level of 1.
    EXPECT_EQ(StoredLevel(), 9);
    EXPECT_EQ(Level()->Value(), 1);
}

TEST_F(SaveWriterTest, ToolingReadsWritesAndDeletesBesideTheLoadedRecord) {
    SaveController::Initialise(false, false, -1.0f);
    Level()->SetValue(4);
    SaveController::Save(true);
    Level()->SetValue(7);

    // Reads the file's level 4 although the loaded record already says 7, and must leave that 7
    // alone.
    const GlobalSave fromFile = SaveController::GetGlobalSave();
    EXPECT_EQ(JsonOf(fromFile, "Level Number"), R"({"value":4})");
    EXPECT_FALSE(fromFile.SaveObjectsList().empty());
    EXPECT_FALSE(fromFile.SaveObjectsList()[0]->Restored());
    EXPECT_EQ(Level()->Value(), 7);

    SaveController::PresetsSave("preset_seven");
    ASSERT_TRUE(std::filesystem::exists(temp / "preset_seven"));

    // Queues a write just before the deletion: the listing below shows that it does not bring the
    // save file back afterwards.
    SaveController::Save(true);
    SaveController::DeleteSaveFile();
    SaveController::WaitForWrites();
    EXPECT_EQ(temp.Listing(), std::vector<std::string>{"preset_seven"});

    // StoredLevel reads the normal save path, so the preset is moved there. It holds 7, the level
    // in memory when PresetsSave was called, and not the 4 then in the save file.
    std::filesystem::rename(temp / "preset_seven", SaveFile());
    EXPECT_EQ(StoredLevel(), 7);
}

} // namespace
