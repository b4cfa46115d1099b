/*
 * Keeps save slots in two sequences that share the same containers: the working list, which
 * lookups search and extend, and the stored array, which is what a reload takes up. After
 * ReadFrom, Init must run, since only it fills the working list from the stored array and starts
 * the clock. Flush goes the other way and has to come before Snapshot or WriteTo, or the newest
 * slots and texts are left out.
 */
#include "velora/save/GlobalSave.h"

#include "engine/runtime/Log.h"
#include "engine/storage/ArchiveDocument.h"
#include "engine/storage/ArchiveWriter.h"

#include <ctime>
#include <unordered_map>

namespace Velora {

void GlobalSave::Init(float clock) {
    // Only the pointers are copied, so both sequences refer to the same slots. Clearing the
    // restored mark makes the next GetSaveObject of a slot read its text again.
    saveObjectsList = saveObjects;
    for (const auto& container : saveObjectsList)
        container->restored = false;
    lastFlushTime = clock;
    time = clock;
}

void GlobalSave::Flush() {
    // Slots created by GetSaveObject since the last flush exist only in the working list until
    // this assignment.
    saveObjects = saveObjectsList;
    for (const auto& container : saveObjectsList)
        container->Flush();
    // The advance is added before the mark moves, so no time counts twice. With gameTime 100,
    // lastFlushTime 10 and time 40, gameTime becomes 130 and the mark 40, and GameTime() reads 130
    // both before and after.
    gameTime += time - lastFlushTime;
    lastFlushTime = time;
    lastExitTime = LocalNow();
}

// A linear search in which the first match wins. The pointer does not own the slot and holds only
// as long as the list keeps it.
SavedDataContainer* GlobalSave::Find(int32_t hash) const {
    for (const auto& container : saveObjectsList)
        if (container->Hash() == hash)
            return container.get();
    return nullptr;
}

void GlobalSave::LogTypeMismatch(int32_t hash) {
    Engine::Log::Error("[Save Controller]: Save object " + std::to_string(hash) +
                       " is already in use with another type!");
}

void GlobalSave::Info() const {
    for (const auto& container : saveObjectsList) {
        Engine::Log::Info("Hash: " + std::to_string(container->Hash()));
        const auto& object = container->SaveObject();
        Engine::Log::Info("Save Object: " + (object ? object->ToJsonText() : std::string()));
    }
}

GlobalSave GlobalSave::Snapshot() const {
    GlobalSave copy;
    copy.saveObjects.reserve(saveObjects.size());
    // Each slot is copied into a new container, because sharing one would let the writer's thread
    // read a text while the main thread flushes it.
    for (const auto& container : saveObjects)
        copy.saveObjects.push_back(std::make_shared<SavedDataContainer>(container->Copy()));
    copy.saveObjectsList = copy.saveObjects;
    copy.gameTime = gameTime;
    copy.lastExitTime = lastExitTime;
    copy.lastFlushTime = lastFlushTime;
    copy.time = time;
    return copy;
}

Engine::ArchiveId GlobalSave::WriteTo(Engine::ArchiveWriter& writer) const {
    // Each slot is written once, however many of the two sequences hold it.
    std::unordered_map<const SavedDataContainer*, Engine::ArchiveId> ids;
    // Turns a sequence into archive ids, writing a slot the first time its address is met. Three
    // slots held by both sequences give three objects and two arrays with the same three ids.
    auto idsOf = [&](const Containers& containers) {
        std::vector<Engine::ArchiveId> result;
        result.reserve(containers.size());
        for (const auto& container : containers) {
            auto [it, added] = ids.try_emplace(container.get(), 0);
            if (added) {
                it->second = writer.BeginObject(CONTAINER_TYPE);
                writer.WriteInt32("hash", container->Hash());
                writer.WriteString("json", container->Json());
                writer.WriteBool("Restored", container->Restored());
                writer.EndObject();
            }
            result.push_back(it->second);
        }
        return result;
    };
    // Both calls come before the root is begun, so every slot object is complete and its id known
    // when the root refers to it.
    const std::vector<Engine::ArchiveId> stored = idsOf(saveObjects);
    const std::vector<Engine::ArchiveId> list = idsOf(saveObjectsList);

    const Engine::ArchiveId root = writer.BeginObject(RECORD_TYPE);
    writer.WriteRefArray("saveObjects", stored);
    writer.WriteRefArray("saveObjectsList", list);
    writer.WriteFloat("gameTime", gameTime);
    writer.WriteInt64("lastExitTime", lastExitTime.time_since_epoch().count());
    writer.WriteFloat("lastFlushTime", lastFlushTime);
    writer.WriteFloat("Time", time);
    writer.EndObject();
    return root;
}

// An absent slot array gives a record without slots, while one of the wrong kind, or a single bad
// slot, fails the whole read. The working list and the clock values are not read back, as Init
// sets them.
Engine::Result<GlobalSave> GlobalSave::ReadFrom(const Engine::ArchiveDocument& document) {
    using Failure = Engine::Result<GlobalSave>;
    const Engine::ArchiveObject& root = document.Root();
    if (root.TypeName() != RECORD_TYPE)
        return Failure::Failure("the file holds a " + root.TypeName() + ", not a save record");

    GlobalSave save;
    if (const std::vector<Engine::ArchiveId>* ids = root.GetRefArray("saveObjects")) {
        // One slot referred to twice stays one slot.
        std::unordered_map<Engine::ArchiveId, std::shared_ptr<SavedDataContainer>> read;
        for (const Engine::ArchiveId id : *ids) {
            auto [it, added] = read.try_emplace(id);
            if (added) {
                const Engine::ArchiveObject* slot = document.Resolve(id);
                const std::optional<int32_t> hash = slot != nullptr ? slot->GetInt32("hash") : std::nullopt;
                const std::string* json = slot != nullptr ? slot->GetString("json") : nullptr;
                if (slot == nullptr || slot->TypeName() != CONTAINER_TYPE || !hash || json == nullptr)
                    return Failure::Failure("the save record holds a damaged slot");
                it->second = std::make_shared<SavedDataContainer>(*hash, *json);
            }
            save.saveObjects.push_back(it->second);
        }
    } else if (root.Find("saveObjects") != nullptr) {
        return Failure::Failure("the save record's slots are damaged");
    }
    save.gameTime = root.GetFloat("gameTime").value_or(0.0f);
    if (const std::optional<int64_t> exit = root.GetInt64("lastExitTime"))
        save.lastExitTime = DateTime(std::chrono::microseconds(*exit));
    return Failure::Success(std::move(save));
}

GlobalSave::DateTime GlobalSave::LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    const long offset = ::localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0;
    // The offset is added to the UTC reading, so 12:00 with an offset of 7200 seconds becomes
    // 14:00. The result must not be compared with a plain system_clock time, which lacks that
    // shift.
    return std::chrono::floor<std::chrono::microseconds>(now) + std::chrono::seconds(offset);
}

} // namespace Velora
