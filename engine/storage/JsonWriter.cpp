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

// Shortest digits first: the fewest significant digits that read back as the same value. Then the
// notation, as "%g" at full precision would choose it: plain from 1e-4 up to the type's digit count,
// an exponent outside. Plain numbers keep a fraction ("1.0"), as a C#-style writer prints a float.
// Printed and parsed with the "C" locale's decimal point, which the game never changes.
template <class T, class Parse> std::string ShortestText(T value, int maxDigits, Parse parse) {
    if (!std::isfinite(value))
        return NonFiniteText(static_cast<double>(value));
    char buffer[48];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        if (parse(buffer) == value)
            break;
    }
    // buffer holds "[-]d[.ddd]e[+-]xx".
    const std::string scientific(buffer);
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    // Appended piece by piece: joining temporaries ("." + digits.substr(1)) trips g++ 12's -Wrestrict
    // false positive at -O3.
    std::string text;
    if (negative)
        text += '-';
    if (exponent < -4 || exponent >= maxDigits) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text.append(scientific, e);
    } else if (exponent < 0) {
        text += "0.";
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const auto integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
            text += ".0";
        } else {
            text.append(digits, 0, integerDigits);
            text += '.';
            text.append(digits, integerDigits);
        }
    }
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
