#include "game/levels/LevelJsonReader.h"

#include "engine/storage/AtomicFile.h"
#include "game/levels/LevelJsonWriter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Velora::Tidewatch {

namespace {
constexpr std::string_view DOCUMENT = "(document)";
// Far above any level document; a larger file is refused rather than read into memory.
constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;
// The parser's reason can quote a token as long as the document.
constexpr size_t MAX_DETAIL_LENGTH = 160;

// Builds the document with the library's own builder, keeping where and why a syntax error stopped it
// instead of throwing: the thrown error of a number too large for a double carries no position.
class LocatingReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit LocatingReader(nlohmann::json& out) : dom(out, false) {}

    bool null() override { return dom.null(); }
    bool boolean(bool value) override { return dom.boolean(value); }
    bool number_integer(number_integer_t value) override { return dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return dom.number_float(value, text);
    }
    bool string(string_t& value) override { return dom.string(value); }
    bool binary(binary_t& value) override { return dom.binary(value); }
    bool start_object(std::size_t size) override { return dom.start_object(size); }
    bool key(string_t& value) override { return dom.key(value); }
    bool end_object() override { return dom.end_object(); }
    bool start_array(std::size_t size) override { return dom.start_array(size); }
    bool end_array() override { return dom.end_array(); }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) override {
        charactersRead = position;
        reason = error.what();
        return false;
    }

    // Characters read up to and including the one the parser stopped at (one past the end at the end).
    size_t charactersRead = 0;
    std::string reason;

private:
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> dom;
};

// "line L, column C" of the character the parser stopped at, both counted from 1.
std::string Location(std::string_view text, size_t charactersRead) {
    const size_t offset = charactersRead > 0 ? std::min(charactersRead - 1, text.size()) : 0;
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its exception name and its own location.
std::string Reason(std::string reason) {
    if (reason.rfind("[json.exception.", 0) == 0)
        if (const size_t end = reason.find("] "); end != std::string::npos)
            reason.erase(0, end + 2);
    if (reason.rfind("parse error at line ", 0) == 0)
        if (const size_t end = reason.find(": "); end != std::string::npos)
            reason.erase(0, end + 2);
    if (reason.size() > MAX_DETAIL_LENGTH)
        reason = reason.substr(0, MAX_DETAIL_LENGTH) + "...";
    return reason;
}
} // namespace

LevelJsonReader::LevelJsonReader(std::string source) : source(std::move(source)) {}

bool LevelJsonReader::ReadFile(const std::filesystem::path& path, std::string& text) {
    // Never a blocking open: a FIFO or a device there is refused, not waited on.
    Engine::Result<std::string> read = Engine::AtomicFile::ReadFile(path, MAX_FILE_BYTES);
    if (!read)
        return Fail(DOCUMENT, "cannot open the file: " + read.Error());
    text = std::move(read).Value();
    return true;
}

bool LevelJsonReader::Parse(std::string_view text, Json& out) {
    if (text.empty())
        return Fail(DOCUMENT, "is empty");
    Json parsed;
    LocatingReader reader(parsed);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        // The parser stops one past the last character only when the text ends before the document.
        if (reader.charactersRead > text.size())
            return Fail(Location(text, reader.charactersRead),
                        "truncated JSON: the document ends before it is complete");
        return Fail(Location(text, reader.charactersRead), "malformed JSON: " + Reason(reader.reason));
    }
    out = std::move(parsed);
    return IsObject(out, DOCUMENT);
}

bool LevelJsonReader::Fail(std::string_view field, std::string_view problem) {
    if (error.empty()) {
        error = "[Levels]: ";
        error.append(source).append(": ").append(field).append(": ").append(problem);
    }
    return false;
}

std::string LevelJsonReader::Field(std::string_view path, std::string_view key) {
    std::string out(path);
    if (!out.empty())
        out += '.';
    out.append(key);
    return out;
}

std::string LevelJsonReader::Element(std::string_view path, size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

bool LevelJsonReader::IsObject(const Json& value, std::string_view path) {
    return value.is_object() || Fail(path, "must be a JSON object");
}

bool LevelJsonReader::OnlyKeys(const Json& object, std::string_view path,
                               std::initializer_list<std::string_view> keys) {
    for (const auto& member : object.items())
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end())
            return Fail(Field(path, member.key()), "is not a known field");
    return true;
}

bool LevelJsonReader::Member(const Json& object, std::string_view path, std::string_view key,
                             const Json*& out, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        out = nullptr;
        return !required || Fail(Field(path, key), "is missing");
    }
    out = &*it;
    return true;
}

bool LevelJsonReader::Number(const Json& value, std::string_view field, float& out) {
    if (!value.is_number())
        return Fail(field, "must be a number");
    const double number = value.get<double>();
    // Checked before narrowing: a double beyond the float range has no float value. The bound is half a
    // step above the largest float, where rounding to float starts to give infinity.
    static const double floatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    if (!std::isfinite(number) || !(std::fabs(number) < floatLimit))
        return Fail(field, "is not a finite 32-bit number");
    out = static_cast<float>(number);
    return true;
}

bool LevelJsonReader::Float(const Json& object, std::string_view path, std::string_view key, float& out,
                            bool required) {
    const Json* value = nullptr;
    if (!Member(object, path, key, value, required))
        return false;
    return value == nullptr || Number(*value, Field(path, key), out);
}

bool LevelJsonReader::Vector(const Json& object, std::string_view path, std::string_view key, glm::vec3& out,
                             bool required) {
    const Json* value = nullptr;
    if (!Member(object, path, key, value, required))
        return false;
    if (value == nullptr)
        return true;
    const std::string field = Field(path, key);
    if (!value->is_array() || value->size() != 3)
        return Fail(field, "must be an array of three numbers [x, y, z]");
    glm::vec3 result;
    for (size_t i = 0; i < 3; ++i)
        if (!Number((*value)[i], Element(field, i), result[static_cast<glm::length_t>(i)]))
            return false;
    out = result;
    return true;
}

bool LevelJsonReader::Bool(const Json& object, std::string_view path, std::string_view key, bool& out,
                           bool required) {
    const Json* value = nullptr;
    if (!Member(object, path, key, value, required))
        return false;
    if (value == nullptr)
        return true;
    if (!value->is_boolean())
        return Fail(Field(path, key), "must be true or false");
    out = value->get<bool>();
    return true;
}

bool LevelJsonReader::String(const Json& object, std::string_view path, std::string_view key,
                             std::string& out, bool required) {
    const Json* value = nullptr;
    if (!Member(object, path, key, value, required))
        return false;
    if (value == nullptr)
        return true;
    if (!value->is_string())
        return Fail(Field(path, key), "must be a string");
    out = value->get<std::string>();
    return true;
}

bool LevelJsonReader::ItemKind(const Json& object, std::string_view path, std::string_view key, Item& out,
                               bool required) {
    std::string name;
    const bool present = object.contains(key);
    if (!String(object, path, key, name, required))
        return false;
    if (!present)
        return true;
    const std::optional<Item> kind = ParseItem(name);
    if (!kind)
        return Fail(Field(path, key),
                    "unknown item kind '" + name + "' (StartPoint, Character, Coin, MovingObstacle or Rock)");
    out = *kind;
    return true;
}

bool LevelJsonReader::Array(const Json& object, std::string_view path, std::string_view key, const Json*& out,
                            bool required) {
    if (!Member(object, path, key, out, required))
        return false;
    return out == nullptr || out->is_array() || Fail(Field(path, key), "must be an array");
}

} // namespace Velora::Tidewatch
