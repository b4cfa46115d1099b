/*
 * Writes and reads the value through the long calls, under the same key.
 */
#include "velora/save/SimpleLongSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

void SimpleLongSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddLong("value", value);
}

void SimpleLongSave::FromJson(const Engine::JsonReader& reader) {
    // Without a usable "value" the field stays unchanged.
    if (auto stored = reader.GetLong("value"))
        value = *stored;
}

} // namespace Velora
