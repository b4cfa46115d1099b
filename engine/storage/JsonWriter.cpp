#include "engine/storage/JsonWriter.h"

#include <charconv>
#include <cmath>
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
// Printed and parsed with '.' whatever the process's locale, so every locale writes the same file.
template <class T> std::string ShortestText(T value, int maxDigits) {
    if (!std::isfinite(value))
        return NonFiniteText(static_cast<double>(value));
    char buffer[48];
    std::to_chars_result printed{buffer, std::errc()};
    for (int digits = 1; digits <= maxDigits; ++digits) {
        printed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::scientific, digits - 1);
        T back{};
        std::from_chars(buffer, printed.ptr, back);
        if (back == value)
            break;
    }
    // buffer holds "[-]d[.ddd]e[+-]xx".
    const std::string scientific(buffer, printed.ptr);
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // from_chars takes no '+'.
    const size_t exponentStart = scientific[e + 1] == '+' ? e + 2 : e + 1;
    int exponent = 0;
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(), exponent);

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
    return ShortestText(value, 9);
}

std::string JsonWriter::DoubleText(double value) {
    return ShortestText(value, 17);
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
