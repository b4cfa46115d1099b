#pragma once

#include "game/levels/Item.h"

#include <filesystem>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Velora::Tidewatch {

/// The reading rules shared by the level data files: 32-bit finite numbers, vectors as [x, y, z],
/// kinds by enumerator name, no unknown fields. It keeps the first problem found, as a message naming
/// the file and the field. Only the file readers of this folder use it.
class LevelJsonReader {
public:
    using Json = nlohmann::json;

    /// source names the document in messages (usually its path).
    explicit LevelJsonReader(std::string source);

    /// Reads a whole file as text.
    bool ReadFile(const std::filesystem::path& path, std::string& text);
    /// Parses a document whose top level must be an object. A syntax error, or a document cut short, is
    /// reported with the line and column where reading stopped.
    bool Parse(std::string_view text, Json& out);

    /// Records a problem with a field and returns false.
    bool Fail(std::string_view field, std::string_view problem);
    /// The recorded problem, prefixed with the module and the source: "[Levels]: file: field: problem".
    const std::string& Error() const { return error; }
    /// The name the document goes by in messages.
    const std::string& Source() const { return source; }

    /// The path of a member of the object at path ("list[2]" + "type" = "list[2].type").
    static std::string Field(std::string_view path, std::string_view key);
    /// The path of an element of the array at path.
    static std::string Element(std::string_view path, size_t index);

    bool IsObject(const Json& value, std::string_view path);
    /// Fails on any member whose name is not listed.
    bool OnlyKeys(const Json& object, std::string_view path, std::initializer_list<std::string_view> keys);

    /// Member readers: an absent member leaves out unchanged, or fails when required.
    bool Float(const Json& object, std::string_view path, std::string_view key, float& out, bool required);
    bool Vector(const Json& object, std::string_view path, std::string_view key, glm::vec3& out,
                bool required);
    /// A value (an array element, say) as a finite 32-bit number; field names it in the message.
    bool Number(const Json& value, std::string_view field, float& out);
    bool Bool(const Json& object, std::string_view path, std::string_view key, bool& out, bool required);
    bool String(const Json& object, std::string_view path, std::string_view key, std::string& out,
                bool required);
    bool ItemKind(const Json& object, std::string_view path, std::string_view key, Item& out, bool required);
    /// An array member; null when absent and not required.
    bool Array(const Json& object, std::string_view path, std::string_view key, const Json*& out,
               bool required);

private:
    /// The member, or null when absent (failing when required).
    bool Member(const Json& object, std::string_view path, std::string_view key, const Json*& out,
                bool required);

    std::string source;
    std::string error;
};

} // namespace Velora::Tidewatch
