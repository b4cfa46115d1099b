// The JSON reader behind save objects and preferences: an object that parses is copied member by member
// through the typed reads into a JsonWriter; the text written parses again, and copying that gives the
// same text. The typed reads agree with each other (an int is a long, a float is a double).
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>

namespace {
using Engine::JsonReader;
using Engine::JsonWriter;

JsonWriter Copy(const JsonReader& reader) {
    JsonWriter writer;
    for (const std::string& name : reader.MemberNames()) {
        FuzzSupport::Check(reader.Has(name), "a listed member is there");
        const auto asInt = reader.GetInt(name);
        const auto asLong = reader.GetLong(name);
        const auto asFloat = reader.GetFloat(name);
        const auto asDouble = reader.GetDouble(name);
        FuzzSupport::Check(!asInt || (asLong && *asLong == *asInt), "an int reads as the same long");
        FuzzSupport::Check(!asFloat || asDouble, "a float reads as a double");
        if (const JsonReader* object = reader.GetObject(name))
            writer.AddObject(name, Copy(*object));
        else if (const auto boolean = reader.GetBool(name))
            writer.AddBool(name, *boolean);
        else if (const auto text = reader.GetString(name))
            writer.AddString(name, *text);
        else if (asLong)
            writer.AddLong(name, *asLong);
        else if (asDouble)
            writer.AddDouble(name, *asDouble);
    }
    return writer;
}

std::string Rewritten(std::string_view text) {
    Engine::Result<JsonReader> again = JsonReader::Parse(text);
    FuzzSupport::Check(again.Ok(), "written JSON parses: " + again.Error() + "\n" + std::string(text));
    return Copy(again.Value()).ToString();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Result<JsonReader> parsed = JsonReader::Parse(FuzzSupport::Text(data, size));
    if (!parsed) {
        FuzzSupport::Check(!parsed.Error().empty(), "a refusal says why");
        return 0;
    }
    const std::string first = Rewritten(Copy(parsed.Value()).ToString());
    FuzzSupport::Check(Rewritten(first) == first, "rewriting written JSON gives the same text:\n" + first);
    return 0;
}
