#pragma once

#include "engine/runtime/Event.h"
#include "velora/save/GlobalSave.h"
#include "velora/save/NameHash.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Velora {

/// The save file's keeper: hands out save objects by unique name and writes them all together when a
/// save is due, on a background thread. Class-wide; reset when the runtime shuts down, after the last
/// queued write has reached the file.
class SaveController {
public:
    /// The save file's name in the persistent data directory.
    static constexpr const char* SAVE_FILE_NAME = "save";
    /// Seconds of scaled game time between auto-saves.
    static constexpr float SAVE_DELAY = 30.0f;

    /// Loads the save file (once), or with clearSave starts from an empty record without reading it. The
    /// record's clock is overrideTime, or the game clock when it is -1. With useAutoSave, saves every
    /// SAVE_DELAY seconds on the tween engine's routine host.
    static void Initialise(bool useAutoSave, bool clearSave, float overrideTime = -1.0f);

    /// The live save object of a unique name; see the hash form.
    template <class T> static std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(NameHash::Of(uniqueName));
    }
    /// The live save object under hash, made with its defaults when the file has none. Null, with an
    /// error, before Initialise or when the hash is already in use with another type.
    template <class T> static std::shared_ptr<T> GetSaveObject(int32_t hash) {
        GlobalSave* save = LoadedSave();
        return save != nullptr ? save->GetSaveObject<T>(hash) : nullptr;
    }

    /// Notes that a save object changed, so that the next Save(false) writes.
    static void MarkAsSaveIsRequired();
    /// True while a change waits to be written, which includes a change whose write failed.
    static bool IsSaveRequired();
    /// Writes the save file when a save is required or forced: flushes the record here, then hands a
    /// copy to the background writer (or writes it at once when the back-end has no threads). "Game is
    /// saved!" is logged once the file is written; a failed write is logged and leaves the save
    /// required, so the next save point tries again. False when a write on this thread failed.
    static bool Save(bool forceSave = false);
    /// Blocks until every background write has reached the file.
    static void WaitForWrites();

    /// True once Initialise has loaded or created the record.
    static bool IsSaveLoaded();
    /// The loaded record's play time; 0 before loading.
    static float GameTime();
    /// The loaded record's last exit time; the earliest date-time before loading.
    static GlobalSave::DateTime LastExitTime();
    /// Tells the loaded record the game clock.
    static void UpdateTime(float time);

    /// Raised when Initialise has loaded the save file (or a fresh record in its place).
    static Engine::Event<> OnSaveLoaded;

    /// Flushes the given record and writes it as the save file at once, on the calling thread; false,
    /// with the fault logged, when it could not be written.
    static bool SaveCustom(GlobalSave& globalSave);
    /// Flushes the loaded record and writes it under another file name through the active back-end;
    /// false when nothing is loaded or the write failed.
    static bool PresetsSave(std::string_view fullFileName);
    /// Reads the save file into a new record, initialised with the game clock; the loaded one stays.
    static GlobalSave GetGlobalSave();
    /// Deletes the save file through the active back-end.
    static void DeleteSaveFile();
    /// Logs the loaded record's slots.
    static void Info();

private:
    /// The loaded record, or null with an error logged.
    static GlobalSave* LoadedSave();
};

} // namespace Velora
