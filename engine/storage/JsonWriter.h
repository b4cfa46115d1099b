#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Builds one compact JSON object (no white space), members in the order they are added: the text form
/// of plain records such as save objects, {"isUnlocked":true,"rewardedVideoWatchedAmount":0}.
class JsonWriter {
public:
    /// A true or false member.
    void AddBool(std::string_view name, bool value);
    /// A 32-bit integer member.
    void AddInt(std::string_view name, std::int32_t value);
    /// A 64-bit integer member.
    void AddLong(std::string_view name, std::int64_t value);
    /// A 32-bit float member, printed as FloatText does.
    void AddFloat(std::string_view name, float value);
    /// A 64-bit float member, printed as DoubleText does.
    void AddDouble(std::string_view name, double value);
    /// A string member, escaped as StringText does.
    void AddString(std::string_view name, std::string_view value);
    /// A nested object member holding what inner has been given.
    void AddObject(std::string_view name, const JsonWriter& inner);

    /// The object's text.
    std::string ToString() const;

    /// The shortest number text that reads back as the same float, always with a fraction or an
    /// exponent so it reads as a float: 0.1f gives "0.1", 1.0f "1.0", 1e-7f "1e-07". JSON has no
    /// numbers for NaN and the infinities; they are written as the strings "NaN", "Infinity" and
    /// "-Infinity", which JsonReader reads back as floats.
    static std::string FloatText(float value);
    /// The same for a double.
    static std::string DoubleText(double value);
    /// A JSON string literal: quoted, escaped, invalid UTF-8 replaced by U+FFFD.
    static std::string StringText(std::string_view value);

private:
    void AddName(std::string_view name);

    std::string body;
};

} // namespace Engine
