/*
 * Holds the loaded record and decides when it is written. Initialise loads or creates the record,
 * callers change its live objects and mark a save as required, and Save flushes it and passes a
 * snapshot to the writer's thread or writes it directly. The record and its flags stay with the
 * calling thread; a background failure comes back only through the writer's own flag, which Save
 * and IsSaveRequired consult. Operations that touch the save file directly first wait for the
 * writer to be idle.
 */
#include "velora/save/SaveController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Time.h"
#include "velora/save/BaseSaveWrapper.h"
#include "velora/save/SaveWriter.h"
#include "velora/save/Serializer.h"
#include "velora/tween/Tween.h"

#include <optional>

namespace Velora {

Engine::Event<> SaveController::OnSaveLoaded;

namespace {

struct SaveControllerState {
    std::optional<GlobalSave> globalSave;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    Engine::RoutineId autoSaveRoutine = 0;

    // Whatever was handed to the writer reaches the file before the state goes.
    void OnRunEnd();
};

SaveControllerState& Saves() {
    return Engine::RunState<SaveControllerState>();
}

// Outlives the record it writes: the thread is joined when the runtime shuts down, or at exit at the latest.
SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

void SaveControllerState::OnRunEnd() {
    // Stop also forgets a failed write, so the next run does not begin with a save already
    // required.
    Writer().Stop();
    SaveController::OnSaveLoaded.Clear();
}

float ClockOr(float overrideTime) {
    // Only exactly -1 selects the game clock; any other value, 0 included, is taken as given.
    return overrideTime == -1.0f ? Engine::Time::TimeSinceStart() : overrideTime;
}

constexpr const char* SAVED = "[Save Controller]: Game is saved!";
constexpr const char* NOT_SAVED =
    "[Save Controller]: The game could not be saved; the next save point tries again.";

// Runs on the writer's thread for background writes, so it only logs and leaves the controller's
// state alone.
void LogOutcome(bool stored) {
    if (stored)
        Engine::Log::Info(SAVED);
    else
        Engine::Log::Error(NOT_SAVED);
}

// Waits before saving, so the first save comes 30 seconds after the start. A round in which
// nothing was marked writes nothing.
Engine::Routine AutoSave() {
    for (;;) {
        co_await Engine::WaitForSeconds{SaveController::SAVE_DELAY};
        SaveController::Save(false);
    }
}

} // namespace

void SaveController::Initialise(bool useAutoSave, bool clearSave, float overrideTime) {
    SaveControllerState& s = Saves();
    Serializer::Initialise();
    const float time = ClockOr(overrideTime);

    // This replaces a record that is already loaded. Save objects handed out from the old one stay
    // alive for their holders but are no longer written, so they must be requested again.
    if (clearSave) {
        s.globalSave.emplace();
        s.globalSave->Init(time);
        Engine::Log::Info("[Save Controller]: Created clear save!");
        s.isSaveLoaded = true;
    } else if (!s.isSaveLoaded) {
        const std::shared_ptr<BaseSaveWrapper> wrapper = BaseSaveWrapper::ActiveWrapper();
        s.globalSave = wrapper->Load(SAVE_FILE_NAME);
        s.globalSave->Init(time);
        // A damaged file was reported as it was read; what follows is a new save, not the player's.
        if (wrapper->LastLoadFoundDamage())
            Engine::Log::Info("[Save Controller]: Created new save in place of the damaged one!");
        else
            Engine::Log::Info("[Save Controller]: Save is loaded!");
        s.isSaveLoaded = true;
        // Raised after Init and the loaded flag, so a handler can already request save objects.
        OnSaveLoaded.Raise();
    }

    // One auto-save routine however often this is called.
    if (useAutoSave && s.autoSaveRoutine == 0)
        s.autoSaveRoutine = Tween::InvokeCoroutine(AutoSave());
}

GlobalSave* SaveController::LoadedSave() {
    SaveControllerState& s = Saves();
    if (!s.isSaveLoaded) {
        Engine::Log::Error("Save controller has not been initialized");
        return nullptr;
    }
    return &*s.globalSave;
}

void SaveController::MarkAsSaveIsRequired() {
    Saves().isSaveRequired = true;
}

bool SaveController::IsSaveRequired() {
    // The second test covers a background write that failed after Save had cleared the flag.
    return Saves().isSaveRequired || Writer().LastWriteFailed();
}

bool SaveController::Save(bool forceSave) {
    SaveControllerState& s = Saves();
    // The changes of a failed background write are still to be written.
    if (Writer().LastWriteFailed())
        s.isSaveRequired = true;
    // True here means that nothing failed, not that a file was written: it is also the answer when
    // no record is loaded.
    if ((!forceSave && !s.isSaveRequired) || !s.isSaveLoaded)
        return true;
    // Flushing happens on this thread because it calls into live objects; the snapshot then
    // carries only their texts.
    s.globalSave->Flush();
    std::shared_ptr<BaseSaveWrapper> wrapper = BaseSaveWrapper::ActiveWrapper();
    if (wrapper->UseThreads()) {
        Writer().Post(wrapper, s.globalSave->Snapshot(), SAVE_FILE_NAME, LogOutcome);
        // Cleared at the hand-over, before the outcome is known. A change marked from now on asks
        // for another save, and a failure sets the flag again on the next call.
        s.isSaveRequired = false;
        return true;
    }
    // A write still queued from an earlier back-end must not land after this one.
    Writer().WaitUntilIdle();
    const bool stored = wrapper->Save(*s.globalSave, SAVE_FILE_NAME);
    LogOutcome(stored);
    s.isSaveRequired = !stored;
    return stored;
}

void SaveController::WaitForWrites() {
    Writer().WaitUntilIdle();
}

bool SaveController::IsSaveLoaded() {
    return Saves().isSaveLoaded;
}

float SaveController::GameTime() {
    const SaveControllerState& s = Saves();
    return s.isSaveLoaded ? s.globalSave->GameTime() : 0.0f;
}

GlobalSave::DateTime SaveController::LastExitTime() {
    const SaveControllerState& s = Saves();
    return s.isSaveLoaded ? s.globalSave->LastExitTime() : GlobalSave::DateTime::min();
}

void SaveController::UpdateTime(float time) {
    SaveControllerState& s = Saves();
    if (s.isSaveLoaded)
        s.globalSave->SetTime(time);
}

bool SaveController::SaveCustom(GlobalSave& globalSave) {
    globalSave.Flush();
    // A queued write finishing later would replace the given record with the older snapshot.
    Writer().WaitUntilIdle();
    return BaseSaveWrapper::ActiveWrapper()->Save(globalSave, SAVE_FILE_NAME);
}

bool SaveController::PresetsSave(std::string_view fullFileName) {
    GlobalSave* save = LoadedSave();
    if (save == nullptr)
        return false;
    // The required flag stays as it is, because the save file itself has not been brought up to
    // date.
    save->Flush();
    return BaseSaveWrapper::ActiveWrapper()->Save(*save, fullFileName);
}

GlobalSave SaveController::GetGlobalSave() {
    // Lets posted snapshots reach the file before it is read. Changes in the loaded record that
    // were not yet saved do not appear in the result.
    Writer().WaitUntilIdle();
    GlobalSave save = BaseSaveWrapper::ActiveWrapper()->Load(SAVE_FILE_NAME);
    save.Init(Engine::Time::TimeSinceStart());
    return save;
}

void SaveController::DeleteSaveFile() {
    // A queued write would bring the file back.
    Writer().WaitUntilIdle();
    BaseSaveWrapper::ActiveWrapper()->Delete(SAVE_FILE_NAME);
}

void SaveController::Info() {
    if (GlobalSave* save = LoadedSave())
        save->Info();
}

} // namespace Velora
