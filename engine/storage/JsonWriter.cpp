#include "engine/storage/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {
const char* NonFiniteText(double value) {
    if (std::isnan(value))
        return "\"NaN\"";
    return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
}

// "%g" drops the fraction of whole numbers; a C#-style writer keeps it ("1.0"), and so the text still
// reads as a float.
void MarkAsFloat(std::string& text) {
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
}

// Printed with the "C" locale's decimal point, which the game never changes.
template <class T, class Parse> std::string ShortestText(T value, int maxPrecision, Parse parse) {
    if (!std::isfinite(value))
        return NonFiniteText(static_cast<double>(value));
    char buffer[40];
    for (int precision = 1; precision <= maxPrecision; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (parse(buffer) == value || precision == maxPrecision)
            break;
    }
    std::string text(buffer);
    MarkAsFloat(text);
    return text;
}
} // namespace

std::string JsonWriter::FloatText(float value) {
    return ShortestText(value, 9, [](const char* s) { return std::strtof(s, nullptr); });
}

std::string JsonWriter::DoubleText(double value) {
    return ShortestText(value, 17, [](const char* s) { return std::strtod(s, nullptr); });
}

std::string JsonWriter::StringText(std::string_view value) {
    return nlohmann::json(std::string(value)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonWriter::AddName(std::string_view name) {
    if (!body.empty())
        body += ',';
    body += StringText(name);
    body += ':';
}

void JsonWriter::AddBool(std::string_view name, bool value) {
    AddName(name);
    body += value ? "true" : "false";
}

void JsonWriter::AddInt(std::string_view name, std::int32_t value) {
    AddName(name);
    body += std::to_string(value);
}

void JsonWriter::AddLong(std::string_view name, std::int64_t value) {
    AddName(name);
    body += std::to_string(value);
}

void JsonWriter::AddFloat(std::string_view name, float value) {
    AddName(name);
    body += FloatText(value);
}

void JsonWriter::AddDouble(std::string_view name, double value) {
    AddName(name);
    body += DoubleText(value);
}

void JsonWriter::AddString(std::string_view name, std::string_view value) {
    AddName(name);
    body += StringText(value);
}

void JsonWriter::AddObject(std::string_view name, const JsonWriter& inner) {
    AddName(name);
    body += inner.ToString();
}

std::string JsonWriter::ToString() const {
    return "{" + body + "}";
}

} // namespace Engine
