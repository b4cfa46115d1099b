/*
 * Writes and reads the integer under the same key.
 */
#include "velora/save/SimpleIntSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

void SimpleIntSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddInt("value", value);
}

void SimpleIntSave::FromJson(const Engine::JsonReader& reader) {
    // Without a usable "value" the field keeps what it held, 0 in a new object.
    if (auto stored = reader.GetInt("value"))
        value = *stored;
}

} // namespace Velora
