/*
 * Writes and reads the float under the same key.
 */
#include "velora/save/SimpleFloatSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

void SimpleFloatSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddFloat("value", value);
}

void SimpleFloatSave::FromJson(const Engine::JsonReader& reader) {
    // Without a usable "value" the field keeps what it held, 0.0f in a new object.
    if (auto stored = reader.GetFloat("value"))
        value = *stored;
}

} // namespace Velora
