/*
 * Writes and reads the string under the same key.
 */
#include "velora/save/SimpleStringSave.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

void SimpleStringSave::ToJson(Engine::JsonWriter& writer) const {
    writer.AddString("value", value);
}

void SimpleStringSave::FromJson(const Engine::JsonReader& reader) {
    // Without a usable "value" the field keeps its text; otherwise the temporary result is moved
    // from.
    if (auto stored = reader.GetString("value"))
        value = std::move(*stored);
}

} // namespace Velora
