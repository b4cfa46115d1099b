/*
 * Wraps the field-level ToJson and FromJson of a save object into whole-text conversions.
 */
#include "velora/save/ISaveObject.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace Velora {

std::string ISaveObject::ToJsonText() const {
    Engine::JsonWriter writer;
    ToJson(writer);
    return writer.ToString();
}

Engine::Result<void> ISaveObject::FromJsonText(std::string_view text) {
    Engine::Result<Engine::JsonReader> parsed = Engine::JsonReader::Parse(text);
    // Returning before FromJson is called is what leaves the fields untouched when parsing fails.
    if (!parsed)
        return Engine::Result<void>::Failure(parsed.Error());
    FromJson(parsed.Value());
    return Engine::Result<void>::Success();
}

} // namespace Velora
