/*
 * Checks the JSON text of the simple save objects in both directions. A table of cases pairs a
 * factory with the exact text expected from its object, and one parameterised test runs them all.
 * Separate tests cover input that does not fit: a wrong member is ignored and reading succeeds,
 * while text that is no complete object fails, and in both cases the old value stays.
 */
#include "engine/storage/JsonReader.h"
#include "tests/support/PrintFields.h"
#include "velora/save/SimpleBoolSave.h"
#include "velora/save/SimpleFloatSave.h"
#include "velora/save/SimpleIntSave.h"
#include "velora/save/SimpleLongSave.h"
#include "velora/save/SimpleStringSave.h"

#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace Velora;

struct JsonCase {
    const char* name;
    // A factory rather than an object, because the test needs two separate instances and the save
    // objects are held by unique pointer.
    std::function<std::unique_ptr<ISaveObject>()> make;
    std::string json;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The factory has
// no readable form, so only the name and the text are shown.
void PrintTo(const JsonCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "json", c.json);
}

// The value is captured by copy, so the factory stays valid after With returns and can be called
// repeatedly.
template <class T, class V> std::function<std::unique_ptr<ISaveObject>()> With(V value) {
    return [value] {
        auto object = std::make_unique<T>();
        object->SetValue(value);
        return object;
    };
}
template <class T> std::function<std::unique_ptr<ISaveObject>()> Fresh() {
    return [] { return std::make_unique<T>(); };
}

class SaveObjectJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(SaveObjectJson, IsCompactAndReadsBackToTheSameText) {
    const std::unique_ptr<ISaveObject> object = GetParam().make();
    EXPECT_EQ(object->ToJsonText(), GetParam().json);

    // A fresh object of the same type filled from the text writes the text again.
    std::unique_ptr<ISaveObject> copy = GetParam().make();
    ASSERT_TRUE(copy->FromJsonText(GetParam().json).Ok());
    EXPECT_EQ(copy->ToJsonText(), GetParam().json);
}

// The texts are compared character by character, so they fix the format too. 9007199254740993 is
// 2^53 + 1, which a double would round to 9007199254740992. 0.1f must give 0.1 and not its widened
// form 0.10000000149011612, and whole floats keep their ".0".
INSTANTIATE_TEST_SUITE_P(
    Objects, SaveObjectJson,
    ::testing::Values(JsonCase{"BoolDefault", Fresh<SimpleBoolSave>(), R"({"value":false})"},
                      JsonCase{"BoolSet", With<SimpleBoolSave>(true), R"({"value":true})"},
                      JsonCase{"IntDefault", Fresh<SimpleIntSave>(), R"({"value":0})"},
                      JsonCase{"IntLevel", With<SimpleIntSave>(4), R"({"value":4})"},
                      JsonCase{"IntLowest", With<SimpleIntSave>(std::numeric_limits<int32_t>::min()),
                               R"({"value":-2147483648})"},
                      JsonCase{"LongDefault", Fresh<SimpleLongSave>(), R"({"value":0})"},
                      // Beyond a double's exact integers: written as an integer, not through a double.
                      JsonCase{"LongLarge", With<SimpleLongSave>(int64_t{9007199254740993}),
                               R"({"value":9007199254740993})"},
                      JsonCase{"FloatDefault", Fresh<SimpleFloatSave>(), R"({"value":0.0})"},
                      JsonCase{"FloatShortest", With<SimpleFloatSave>(0.1f), R"({"value":0.1})"},
                      JsonCase{"FloatWhole", With<SimpleFloatSave>(250.0f), R"({"value":250.0})"},
                      JsonCase{"FloatTiny", With<SimpleFloatSave>(1e-7f), R"({"value":1e-07})"},
                      JsonCase{"StringDefault", Fresh<SimpleStringSave>(), R"({"value":""})"},
                      JsonCase{"StringSkin", With<SimpleStringSave>(std::string("boat_red")),
                               R"({"value":"boat_red"})"},
                      JsonCase{"StringEscaped", With<SimpleStringSave>(std::string("a\"b\\c\n")),
                               R"({"value":"a\"b\\c\n"})"}),
    [](const ::testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

// One object is used for all texts, so 7 must survive each of them. 4294967296 is 2^32 and would
// become 0 if cut to 32 bits, 4.5 must not be rounded, and the string "4" is not converted to a
// number.
TEST(SaveObjectJsonRead, MissingOrMistypedMembersKeepTheConstructorValues) {
    SimpleIntSave level;
    level.SetValue(7);
    for (const char* text : {R"({})", R"({"other":3})", R"({"value":"4"})", R"({"value":4.5})",
                             R"({"value":4294967296})", R"({"value":null})"}) {
        ASSERT_TRUE(level.FromJsonText(text).Ok()) << text;
        EXPECT_EQ(level.Value(), 7) << text;
    }
}

// The text without its closing brace holds a complete value member, so it also shows that nothing
// is applied before the whole text has been accepted.
TEST(SaveObjectJsonRead, TextThatIsNoObjectFailsAndChangesNothing) {
    SimpleStringSave skin;
    skin.SetValue("boat_blue");
    for (const char* text : {"", "[1]", R"({"value":"x")", "4", "not json"}) {
        EXPECT_FALSE(skin.FromJsonText(text).Ok()) << text;
        EXPECT_EQ(skin.Value(), "boat_blue") << text;
    }
}

TEST(SaveObjectJsonRead, FloatsSurviveExactlyIncludingNonFiniteValues) {
    // Covers a fraction with no exact binary form, negative zero, the largest finite float, the
    // smallest denormal, infinity and NaN.
    for (float value : {0.1f, 1.0f / 3.0f, -0.0f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(),
                        std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SimpleFloatSave out;
        out.SetValue(value);
        // Starts from the default value, so a match can only come from the text.
        SimpleFloatSave in;
        ASSERT_TRUE(in.FromJsonText(out.ToJsonText()).Ok()) << out.ToJsonText();
        // NaN is unequal to itself and its payload bits are not checked. The other values are
        // compared by their bits, because == would accept 0.0 in place of -0.0.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(in.Value()));
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(in.Value()), std::bit_cast<uint32_t>(value))
                << out.ToJsonText();
    }
}

} // namespace
