#pragma once

#include "velora/save/ISaveObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velora {

/// One named slot of the save file: the hash of the object's unique name, the object's JSON text as of
/// the last flush, and in this run, once asked for, the live object itself.
class SavedDataContainer {
public:
    /// A slot as read from the file: text only, not yet restored.
    SavedDataContainer(int32_t hash, std::string json);
    /// A slot for a new live object: restored, no text until the first flush.
    SavedDataContainer(int32_t hash, std::shared_ptr<ISaveObject> saveObject);

    /// The hash of the object's unique name.
    int32_t Hash() const { return hash; }
    /// The object's JSON text as of the last flush.
    const std::string& Json() const { return json; }
    /// True once the slot holds a live object in this run.
    bool Restored() const { return restored; }
    /// The live object, or null before it is restored.
    const std::shared_ptr<ISaveObject>& SaveObject() const { return saveObject; }

    /// Makes the live object: a new T filled from the JSON text. Text that does not parse is logged and
    /// the object keeps its constructor's values.
    template <class T> void Restore() {
        auto object = std::make_shared<T>();
        ReadInto(*object);
        saveObject = std::move(object);
        restored = true;
    }

    /// Lets the live object copy its state in, then, for a restored slot, takes its JSON text; a slot not
    /// asked for in this run keeps the text it was loaded with.
    void Flush();

    /// The same slot without its live object, for writing elsewhere while this one changes on.
    SavedDataContainer Copy() const;

private:
    friend class GlobalSave;

    void ReadInto(ISaveObject& object) const;

    int32_t hash;
    std::string json;
    bool restored = false;
    std::shared_ptr<ISaveObject> saveObject;
};

} // namespace Velora
