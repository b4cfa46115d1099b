#include "game/levels/LevelJsonReader.h"

#include "engine/storage/AtomicFile.h"
#include "game/levels/LevelJsonWriter.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace Velora::Tidewatch {

namespace {
constexpr std::string_view DOCUMENT = "(document)";
// Far above any level document; a larger file is refused rather than read into memory.
constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;

// Where the parser is, so that a syntax error can name the field it broke in.
struct ParseFrame {
    bool array;
    size_t index;
    std::string key;
};

// Deeper than any level document goes; a message about a deeper point names only its start.
constexpr size_t MAX_PATH_FRAMES = 16;
constexpr size_t MAX_DETAIL_LENGTH = 160;

std::string FramePath(const std::vector<ParseFrame>& frames) {
    std::string path;
    for (const ParseFrame& frame : frames) {
        if (&frame - frames.data() == static_cast<std::ptrdiff_t>(MAX_PATH_FRAMES)) {
            path += "...";
            break;
        }
        if (frame.array) {
            path = LevelJsonReader::Element(path, frame.index);
        } else {
            if (frame.key.empty())
                break;
            path = LevelJsonReader::Field(path, frame.key);
        }
    }
    return path.empty() ? std::string(DOCUMENT) : path;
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
    std::vector<ParseFrame> frames;
    auto track = [&frames](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            frames.push_back({false, 0, {}});
            break;
        case Json::parse_event_t::array_start:
            frames.push_back({true, 0, {}});
            break;
        case Json::parse_event_t::key:
            if (!frames.empty() && parsed.is_string())
                frames.back().key = parsed.get<std::string>();
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!frames.empty())
                frames.pop_back();
            // The finished container is one element of the array around it.
            if (!frames.empty() && frames.back().array)
                frames.back().index++;
            break;
        case Json::parse_event_t::value:
            if (!frames.empty() && frames.back().array)
                frames.back().index++;
            break;
        }
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), track);
    } catch (const Json::exception& e) {
        // The parser quotes the token it stopped at, which can be as long as the document.
        std::string detail = e.what();
        if (detail.size() > MAX_DETAIL_LENGTH)
            detail = detail.substr(0, MAX_DETAIL_LENGTH) + "...";
        return Fail(FramePath(frames), "malformed JSON: " + detail);
    }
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
