#pragma once

#include "engine/storage/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One parsed JSON object, read member by member: the reading side of JsonWriter. Typed reads give
/// nothing when a member is missing or holds another kind of value, so a caller keeps its default.
/// Numbers keep their text, so a float reads back exactly as it was written.
class JsonReader {
public:
    /// The deepest nesting of objects Parse accepts (arrays, which are skipped, may nest deeper).
    static constexpr std::size_t MAX_DEPTH = 64;

    /// Parses text that must be one JSON object; anything else fails with the parser's message.
    static Result<JsonReader> Parse(std::string_view text);

    /// True when the object has a member of this name (of any kind).
    bool Has(std::string_view name) const;
    /// Member names in document order.
    std::vector<std::string> MemberNames() const;

    /// The number of members, a repeated name counted each time. With MemberName and the reads "At" an
    /// index, a large object is walked once instead of being searched for each of its names.
    std::size_t MemberCount() const { return members.size(); }
    /// The name of the member at index, in document order.
    const std::string& MemberName(std::size_t index) const;
    /// GetInt of the member at index.
    std::optional<std::int32_t> IntAt(std::size_t index) const;
    /// GetFloat of the member at index.
    std::optional<float> FloatAt(std::size_t index) const;
    /// GetString of the member at index.
    std::optional<std::string> StringAt(std::size_t index) const;

    /// A true or false.
    std::optional<bool> GetBool(std::string_view name) const;
    /// A whole number within the 32-bit range.
    std::optional<std::int32_t> GetInt(std::string_view name) const;
    /// A whole number within the 64-bit range.
    std::optional<std::int64_t> GetLong(std::string_view name) const;
    /// Any number within the float range, or one of the strings "NaN", "Infinity", "-Infinity".
    std::optional<float> GetFloat(std::string_view name) const;
    /// Any number, or one of the strings "NaN", "Infinity", "-Infinity".
    std::optional<double> GetDouble(std::string_view name) const;
    /// A string.
    std::optional<std::string> GetString(std::string_view name) const;
    /// A nested object; null when the member is missing or not an object.
    const JsonReader* GetObject(std::string_view name) const;

private:
    friend class JsonObjectBuilder;
    enum class Kind { Null, Bool, Signed, Unsigned, Float, String, Object, Array };
    struct Member {
        std::string name;
        Kind kind = Kind::Null;
        bool boolean = false;
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
        // The number's text for Float, the value for String.
        std::string text;
        std::shared_ptr<const JsonReader> object;
    };

    const Member* Find(std::string_view name) const;
    static std::optional<std::int64_t> LongOf(const Member* m);
    static std::optional<std::int32_t> IntOf(const Member* m);
    static std::optional<float> FloatOf(const Member* m);
    static std::optional<std::string> StringOf(const Member* m);

    std::vector<Member> members;
};

} // namespace Engine
