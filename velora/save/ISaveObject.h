#pragma once

#include "engine/storage/Result.h"

#include <string>
#include <string_view>

namespace Engine {
class JsonReader;
class JsonWriter;
} // namespace Engine

namespace Velora {

/// A piece of progress kept in the save file. A save object is a plain class with a no-argument
/// constructor; its stored fields are what ToJson writes, in declaration order, and what FromJson reads.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    /// Copies live state into the stored fields; called on every live object just before it is written.
    virtual void Flush() = 0;
    /// Adds the stored fields to writer, named as the fields, in declaration order.
    virtual void ToJson(Engine::JsonWriter& writer) const = 0;
    /// Takes the stored fields found in reader; a missing or mistyped member leaves its field as it is.
    virtual void FromJson(const Engine::JsonReader& reader) = 0;

    /// The object's compact JSON text.
    std::string ToJsonText() const;
    /// Parses text and takes its fields; fails, changing nothing, when the text is no JSON object.
    Engine::Result<void> FromJsonText(std::string_view text);

protected:
    ISaveObject() = default;
    ISaveObject(const ISaveObject&) = default;
    ISaveObject& operator=(const ISaveObject&) = default;
};

} // namespace Velora
