/*
 * Keeps one save object's hash and JSON text, with the live object beside them once there is one.
 * Flush renews the text from the object, and Copy takes the text without it.
 */
#include "velora/save/SavedDataContainer.h"

#include "engine/runtime/Log.h"

namespace Velora {

SavedDataContainer::SavedDataContainer(int32_t hash, std::string json) : hash(hash), json(std::move(json)) {}

SavedDataContainer::SavedDataContainer(int32_t hash, std::shared_ptr<ISaveObject> saveObject)
    : hash(hash), restored(true), saveObject(std::move(saveObject)) {}

void SavedDataContainer::ReadInto(ISaveObject& object) const {
    Engine::Result<void> read = object.FromJsonText(json);
    if (!read)
        Engine::Log::Error("[Save Controller]: Save object " + std::to_string(hash) +
                           " could not be read, it starts afresh: " + read.Error());
}

void SavedDataContainer::Flush() {
    if (saveObject)
        saveObject->Flush();
    // Without a live object the text stays as loaded, so progress nobody requested this session is
    // written back unchanged.
    if (restored && saveObject)
        json = saveObject->ToJsonText();
}

SavedDataContainer SavedDataContainer::Copy() const {
    SavedDataContainer copy(hash, json);
    copy.restored = restored;
    return copy;
}

} // namespace Velora
