#pragma once

#include "engine/storage/ArchiveValue.h"
#include "engine/storage/Result.h"
#include "velora/save/NameHash.h"
#include "velora/save/SavedDataContainer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class ArchiveDocument;
class ArchiveWriter;
} // namespace Engine

namespace Velora {

/// The whole content of the save file: the slots of every save object and the play-time bookkeeping.
class GlobalSave {
public:
    /// A local wall-clock reading.
    using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
    /// Slots are shared between the stored array and the working list.
    using Containers = std::vector<std::shared_ptr<SavedDataContainer>>;

    /// The type names of the records in the save file.
    static constexpr const char* RECORD_TYPE = "GlobalSave";
    /// The type name of one slot's record.
    static constexpr const char* CONTAINER_TYPE = "SavedDataContainer";

    /// No slots, zero times, the earliest date-time.
    GlobalSave() = default;

    /// Rebuilds the working list from the stored slots, marks every slot not restored, and sets the
    /// clock to time.
    void Init(float time);
    /// Stores the working list as the slot array, takes every restored object's JSON text, adds the play
    /// time since the last flush and records the local time.
    void Flush();

    /// The live object under hash, restored from its text or made new on first request; every caller of
    /// one hash shares it. Null, with an error logged, when the slot already holds another type.
    template <class T> std::shared_ptr<T> GetSaveObject(int32_t hash) {
        SavedDataContainer* container = Find(hash);
        if (container == nullptr) {
            auto object = std::make_shared<T>();
            saveObjectsList.push_back(std::make_shared<SavedDataContainer>(hash, object));
            return object;
        }
        if (!container->Restored())
            container->template Restore<T>();
        auto object = std::dynamic_pointer_cast<T>(container->SaveObject());
        if (!object)
            LogTypeMismatch(hash);
        return object;
    }
    /// The same under the hash of a unique name.
    template <class T> std::shared_ptr<T> GetSaveObject(std::string_view uniqueName) {
        return GetSaveObject<T>(NameHash::Of(uniqueName));
    }

    /// Logs each slot of the working list: its hash, then its live object's JSON text (empty when none).
    void Info() const;

    /// Play time up to the last flush plus the clock's advance since.
    float GameTime() const { return gameTime + (time - lastFlushTime); }
    /// The local time of the last flush.
    DateTime LastExitTime() const { return lastExitTime; }
    /// The game clock as last told to the record.
    float Time() const { return time; }
    void SetTime(float value) { time = value; }

    /// The slots as of the last flush.
    const Containers& SaveObjects() const { return saveObjects; }
    /// The working list that lookups search.
    const Containers& SaveObjectsList() const { return saveObjectsList; }

    /// A copy of the record as of the last flush that shares nothing with it: the slots' hashes and texts
    /// without their live objects. A background writer takes it while this record changes on.
    GlobalSave Snapshot() const;

    /// Writes the record and its slots into an archive; returns the record's id, the archive's root.
    Engine::ArchiveId WriteTo(Engine::ArchiveWriter& writer) const;
    /// Reads a record written by WriteTo: the stored slots' hashes and texts, the play time and the last
    /// exit time. Fails when the archive holds no save record.
    static Engine::Result<GlobalSave> ReadFrom(const Engine::ArchiveDocument& document);

    /// The local wall-clock time now.
    static DateTime LocalNow();

private:
    SavedDataContainer* Find(int32_t hash) const;
    static void LogTypeMismatch(int32_t hash);

    Containers saveObjects;
    Containers saveObjectsList;
    float gameTime = 0.0f;
    DateTime lastExitTime = DateTime::min();
    float lastFlushTime = 0.0f;
    float time = 0.0f;
};

} // namespace Velora
