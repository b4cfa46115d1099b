/*
 * Writes and reads the bool under the same key.
 */
#include "velora/save/SimpleBoolSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

void SimpleBoolSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddBool("value", value);
}

void SimpleBoolSave::FromJson(const Engine::JsonReader& reader) {
    // Without a usable "value" the field keeps what it held, false in a new object.
    if (auto stored = reader.GetBool("value"))
        value = *stored;
}

} // namespace Velora
