/*
 * Pins down the JSON text that JsonWriter makes and what JsonReader accepts and answers. Number
 * tests go out through FloatText or DoubleText and back through ReadBack or the C library,
 * comparing bits where equality would hide a difference such as the sign of zero. Reader tests
 * parse literal text and question the result, and NestedObjects builds input deep enough to reach
 * the depth limit. The tests share no state.
 */
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "tests/support/PrintFields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

// Wraps the text as the member v of an object, because the parser takes only an object at the top.
// Failures are recorded with EXPECT, as the ASSERT macros need a function returning void, and zero
// comes back so that the caller can go on.
float ReadBack(const std::string& text) {
    Result<JsonReader> parsed = JsonReader::Parse("{\"v\":" + text + "}");
    EXPECT_TRUE(parsed.Ok()) << text << ": " << parsed.Error();
    if (!parsed.Ok())
        return 0.0f;
    const std::optional<float> value = parsed.Value().GetFloat("v");
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(0.0f);
}

struct FloatCase {
    float value;
    const char* text;
};

void PrintTo(const FloatCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "value", c.value, "text", c.text);
}

class JsonFloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTextTest, PrintsShortestTextThatReadsBackBitForBit) {
    const std::string text = JsonWriter::FloatText(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBack(text)), std::bit_cast<std::uint32_t>(GetParam().value))
        << text;
}

// Some values are not what they seem: 16777217 has no float and rounds to 16777216, and 123456792
// needs only the digits 12345679, with a zero filling the last place, because neighbouring floats
// there lie 8 apart. Plain notation holds for 0.0001 and 123456790.0, while 0.00001 and 1e9 take
// an exponent.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFloatTextTest,
    ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.0f, "1.0"}, FloatCase{0.0f, "0.0"},
                      FloatCase{-0.0f, "-0.0"}, FloatCase{1e-7f, "1e-07"}, FloatCase{0.3f, "0.3"},
                      FloatCase{-1.5f, "-1.5"}, FloatCase{100.0f, "100.0"},
                      FloatCase{123456.79f, "123456.79"}, FloatCase{16777216.0f, "16777216.0"},
                      FloatCase{1e10f, "1e+10"}, FloatCase{3.14159274f, "3.1415927"},
                      FloatCase{3.4028235e38f, "3.4028235e+38"}, FloatCase{-3.4028235e38f, "-3.4028235e+38"},
                      FloatCase{1.17549435e-38f, "1.1754944e-38"}, FloatCase{1.4e-45f, "1e-45"},
                      FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1e-05"},
                      FloatCase{-0.0625f, "-0.0625"}, FloatCase{123456792.0f, "123456790.0"},
                      FloatCase{1e9f, "1e+09"}, FloatCase{16777217.0f, "16777216.0"},
                      FloatCase{0.2f + 0.1f, "0.3"}));

// Number of significant digits in a decimal text such as "-1.25e-07".
int SignificantDigits(std::string_view text) {
    // The exponent is cut off first so that its digits are not counted; without an e, find gives
    // npos and substr keeps the whole text.
    const std::string_view mantissa = text.substr(0, text.find('e'));
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    // Zeros at both ends only place the decimal point. For 100.0 the digits 1000 shrink to 1, and
    // -1.25e-07 gives 125, so 3. A text of zeros alone counts as one digit, the same for 0.0 and
    // 0e+00.
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 1;
    digits = digits.substr(first);
    const size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last + 1);
}

TEST(JsonFloatSweepTest, EveryFloatRoundTripsWithNoMoreDigitsThanNeeded) {
    // A stride through all bit patterns, both signs, normals and subnormals.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 65521) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaNs are written as quoted strings, which strtof would not read.
        if (!std::isfinite(value))
            continue;
        const std::string text = JsonWriter::FloatText(value);
        const float back = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), static_cast<std::uint32_t>(bits)) << text;
        char shortest[64];
        const auto end =
            std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
        // Digit counts are compared instead of texts, since to_chars is asked for scientific form
        // and the writer may choose plain notation.
        ASSERT_EQ(SignificantDigits(text), SignificantDigits(std::string_view(shortest, end.ptr - shortest)))
            << text;
    }
}

TEST(JsonFloatTextTest, NonFiniteValuesBecomeStringsThatReadBack) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(JsonWriter::FloatText(inf), "\"Infinity\"");
    EXPECT_EQ(JsonWriter::FloatText(-inf), "\"-Infinity\"");
    EXPECT_EQ(JsonWriter::FloatText(std::numeric_limits<float>::quiet_NaN()), "\"NaN\"");
    EXPECT_EQ(ReadBack("\"Infinity\""), inf);
    EXPECT_EQ(ReadBack("\"-Infinity\""), -inf);
    EXPECT_TRUE(std::isnan(ReadBack("\"NaN\"")));
}

TEST(JsonDoubleTextTest, PrintsShortestRoundTrippingText) {
    // 0.1 + 0.2 needs 17 digits to stay apart from 0.3. Doubles still use plain notation at 1e16,
    // where floats have long changed to an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {1.0, "1.0"},
                 {1e300, "1e+300"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {-2.5, "-2.5"},
                 {5e-324, "5e-324"},
                 {1e16, "10000000000000000.0"},
                 {1e17, "1e+17"}};
    for (const auto& c : cases) {
        EXPECT_EQ(JsonWriter::DoubleText(c.value), c.text);
        EXPECT_EQ(std::strtod(JsonWriter::DoubleText(c.value).c_str(), nullptr), c.value);
    }
}

TEST(JsonWriterTest, WritesCompactObjectsInTheOrderMembersAreAdded) {
    JsonWriter skin;
    skin.AddBool("isUnlocked", true);
    skin.AddInt("rewardedVideoWatchedAmount", 0);
    EXPECT_EQ(skin.ToString(), R"({"isUnlocked":true,"rewardedVideoWatchedAmount":0})");

    JsonWriter empty;
    EXPECT_EQ(empty.ToString(), "{}");

    JsonWriter mixed;
    mixed.AddString("z", "");
    // This is -(2^53 + 1), which a double cannot hold, so the exact digits show that longs are not
    // written by way of double.
    mixed.AddLong("a", -9007199254740993LL);
    mixed.AddFloat("f", 0.5f);
    mixed.AddDouble("d", 0.25);
    JsonWriter inner;
    inner.AddBool("b", false);
    mixed.AddObject("o", inner);
    EXPECT_EQ(mixed.ToString(), R"({"z":"","a":-9007199254740993,"f":0.5,"d":0.25,"o":{"b":false}})");
}

TEST(JsonWriterTest, EscapesStrings) {
    // The explicit length keeps the NUL inside the string, where a plain literal would end. Valid
    // UTF-8 passes unescaped, and a byte that is not UTF-8 becomes the replacement character.
    const struct {
        std::string value;
        const char* text;
    } cases[] = {{"plain", R"("plain")"},
                 {"say \"hi\"", R"("say \"hi\"")"},
                 {"back\\slash", R"("back\\slash")"},
                 {"line\nbreak\ttab", R"("line\nbreak\ttab")"},
                 {std::string("nul\0x", 5), R"("nul\u0000x")"},
                 {"\x01", R"("\u0001")"},
                 {"B\xC3\xA4r", "\"B\xC3\xA4r\""},
                 {"bad\xFF", "\"bad\xEF\xBF\xBD\""}};
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter::StringText(c.value), c.text);
}

TEST(JsonReaderTest, TypedReadsAnswerOnlyForMatchingKinds) {
    Result<JsonReader> parsed = JsonReader::Parse(
        R"({"i":4,"neg":-7,"big":2147483648,"huge":18446744073709551615,"f":4.5,"tooLarge":1e39,)"
        R"("s":"text","b":true,"n":null,"arr":[1,[2,{"x":3}]],"o":{"inner":1}})");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const JsonReader& r = parsed.Value();

    EXPECT_EQ(r.GetInt("i"), 4);
    EXPECT_EQ(r.GetFloat("i"), 4.0f);
    EXPECT_EQ(r.GetString("i"), std::nullopt);
    EXPECT_EQ(r.GetBool("i"), std::nullopt);
    EXPECT_EQ(r.GetInt("neg"), -7);
    // 2147483648 is one above the largest 32-bit int, so only the long read answers;
    // 18446744073709551615 is beyond a signed 64-bit long as well.
    EXPECT_EQ(r.GetInt("big"), std::nullopt);
    EXPECT_EQ(r.GetLong("big"), 2147483648LL);
    EXPECT_EQ(r.GetLong("huge"), std::nullopt);
    EXPECT_EQ(r.GetInt("f"), std::nullopt);
    EXPECT_EQ(r.GetFloat("f"), 4.5f);
    // 1e39 exceeds the largest float, about 3.4e38, and gives no value instead of infinity.
    EXPECT_EQ(r.GetFloat("tooLarge"), std::nullopt);
    EXPECT_EQ(r.GetDouble("tooLarge"), 1e39);
    EXPECT_EQ(r.GetString("s"), "text");
    EXPECT_EQ(r.GetBool("b"), true);
    EXPECT_TRUE(r.Has("n"));
    EXPECT_EQ(r.GetInt("n"), std::nullopt);
    EXPECT_TRUE(r.Has("arr"));
    EXPECT_EQ(r.GetObject("arr"), nullptr);
    ASSERT_NE(r.GetObject("o"), nullptr);
    EXPECT_EQ(r.GetObject("o")->GetInt("inner"), 1);
    // x sits in an object inside the array and must not surface as a member of the root.
    EXPECT_FALSE(r.Has("x"));
    EXPECT_FALSE(r.Has("missing"));
    EXPECT_EQ(r.MemberNames(), (std::vector<std::string>{"i", "neg", "big", "huge", "f", "tooLarge", "s", "b",
                                                         "n", "arr", "o"}));
}

TEST(JsonReaderTest, LastOfRepeatedNamesCounts) {
    Result<JsonReader> parsed = JsonReader::Parse(R"({"a":1,"a":2})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.Value().GetInt("a"), 2);
}

TEST(JsonReaderTest, RejectsTextThatIsNotOneObject) {
    for (const char* text : {"", "   ", "[1]", "4", "\"s\"", "null", "{", R"({"a":})", "{} {}", R"({"a":1,})",
                             R"({'a':1})", R"({"a":01})", "{\"a\":\"\xFF\"}"}) {
        const Result<JsonReader> parsed = JsonReader::Parse(text);
        EXPECT_FALSE(parsed.Ok()) << text;
        EXPECT_FALSE(parsed.Error().empty()) << text;
    }
}

// A depth of 2 gives {"k":{"k":1}}, so the count includes the outermost object.
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += "{\"k\":";
    return text + "1" + std::string(depth, '}');
}

TEST(JsonReaderTest, DeepNestingFailsCleanlyInsteadOfExhaustingTheStack) {
    const size_t depth = 200000;
    const std::string deepArray = "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    const Result<JsonReader> arrays = JsonReader::Parse(deepArray);
    // Arrays this deep parse, so the depth limit counts objects, not brackets.
    ASSERT_TRUE(arrays.Ok()) << arrays.Error();
    EXPECT_TRUE(arrays.Value().Has("a"));

    const Result<JsonReader> deepest = JsonReader::Parse(NestedObjects(JsonReader::MAX_DEPTH));
    ASSERT_TRUE(deepest.Ok()) << deepest.Error();
    const JsonReader* inner = &deepest.Value();
    // The root is already level one, so MAX_DEPTH - 1 steps reach the object that holds the
    // number.
    for (size_t i = 1; i < JsonReader::MAX_DEPTH; ++i)
        inner = inner->GetObject("k");
    EXPECT_EQ(inner->GetInt("k"), 1);

    for (size_t tooDeep : {JsonReader::MAX_DEPTH + 1, depth}) {
        const Result<JsonReader> parsed = JsonReader::Parse(NestedObjects(tooDeep));
        EXPECT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.Error().find("deep"), std::string::npos) << parsed.Error();
    }
}

} // namespace
} // namespace Engine
