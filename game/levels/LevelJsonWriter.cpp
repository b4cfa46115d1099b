/*
 * Turns JSON documents into indented text and floats into short decimals that survive a round
 * trip. Number prints a float with ShortestText and keeps the double parsed from that text, so the
 * library's dump later prints the same short value; Vector builds on Number. Dump walks the
 * finished document recursively through DumpValue.
 */
#include "game/levels/LevelJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Velora::Tidewatch {

namespace {
// The caller has already placed the cursor, so only inner lines and the closing bracket are
// indented here. Empty objects and arrays fall through to the library's dump, as do plain values.
void DumpValue(const nlohmann::ordered_json& value, int indent, std::string& out) {
    const std::string inner(static_cast<size_t>(indent + 2), ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        bool first = true;
        for (const auto& member : value.items()) {
            if (!first)
                out += ",\n";
            first = false;
            // Dumping the key as a JSON string adds its quotes and escapes.
            out += inner + nlohmann::ordered_json(member.key()).dump() + ": ";
            DumpValue(member.value(), indent + 2, out);
        }
        out += "\n" + std::string(static_cast<size_t>(indent), ' ') + "}";
        return;
    }
    if (value.is_array() && !value.empty()) {
        // One nested object or array is enough to give each element its own line: [1, 2] stays on
        // one line, while [[1, 2], [3, 4]] is spread over four.
        const bool flat = std::none_of(value.begin(), value.end(),
                                       [](const nlohmann::ordered_json& v) { return v.is_structured(); });
        out += flat ? "[" : "[\n";
        bool first = true;
        for (const auto& element : value) {
            if (!first)
                out += flat ? ", " : ",\n";
            first = false;
            if (!flat)
                out += inner;
            DumpValue(element, indent + 2, out);
        }
        if (!flat)
            out += "\n" + std::string(static_cast<size_t>(indent), ' ');
        out += "]";
        return;
    }
    out += value.dump();
}
} // namespace

namespace {
// The text as a double, with '.' whatever the process's locale.
double ParseDouble(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

std::string LevelJsonWriter::ShortestText(float value) {
    char text[32] = {};
    std::to_chars_result printed{text, std::errc()};
    // The reader goes through a double, so that is the path each candidate is checked on.
    for (int digits = 1; digits <= 9; ++digits) {
        printed = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                std::chars_format::general, digits);
        if (static_cast<float>(ParseDouble(std::string(text, printed.ptr))) == value)
            break;
    }
    return std::string(text, printed.ptr);
}

LevelJsonWriter::OrderedJson LevelJsonWriter::Number(float value) {
    // Widening 0.1f directly would be dumped as 0.10000000149011612; the double parsed from "0.1"
    // is dumped as 0.1.
    return ParseDouble(ShortestText(value));
}

LevelJsonWriter::OrderedJson LevelJsonWriter::Vector(const glm::vec3& value) {
    return OrderedJson::array({Number(value.x), Number(value.y), Number(value.z)});
}

std::string LevelJsonWriter::Dump(const OrderedJson& document) {
    std::string out;
    DumpValue(document, 0, out);
    out += '\n';
    return out;
}

} // namespace Velora::Tidewatch
