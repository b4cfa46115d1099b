/*
 * Checks that number text and preference files stay byte for byte the same under a locale that
 * writes a comma as the decimal point. Each test builds a DecimalCommaLocale, skips when none is
 * installed, then drives the writer, reader or store and compares with text taken beforehand or
 * spelled out in the test.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/TemporaryFolder.h"

#include <bit>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace Engine {
namespace {

// Numbers whose text differs by locale in printf and strtod.
const float FLOATS[] = {0.1f, 1.5f, -1234.5f, 1e-7f, 3.4e38f, 1.0f / 3.0f, 16777216.0f};
const double DOUBLES[] = {0.1, -2.5, 1e-300, 123456789.125};

constexpr const char* NO_LOCALE =
    "no decimal-comma locale (de_DE.UTF-8) is installed; tools/setup.sh makes one";

TEST(DecimalCommaTest, JsonNumbersAreWrittenAndReadAsInTheCLocale) {
    std::vector<std::string> plain;
    for (float f : FLOATS)
        plain.push_back(JsonWriter::FloatText(f));
    for (double d : DOUBLES)
        plain.push_back(JsonWriter::DoubleText(d));

    // The plain texts must be collected before this point, since from here on the comma locale is
    // meant to be in force.
    TestSupport::DecimalCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << NO_LOCALE;
    size_t i = 0;
    JsonWriter writer;
    // The index moves on inside the comparison, so the names start at f1 and the doubles, after
    // seven floats, at d8. The read loops count with ++i from zero to arrive at the same names.
    for (float f : FLOATS) {
        EXPECT_EQ(JsonWriter::FloatText(f), plain[i++]);
        writer.AddFloat("f" + std::to_string(i), f);
    }
    for (double d : DOUBLES) {
        EXPECT_EQ(JsonWriter::DoubleText(d), plain[i++]);
        writer.AddDouble("d" + std::to_string(i), d);
    }
    const Result<JsonReader> read = JsonReader::Parse(writer.ToString());
    ASSERT_TRUE(read.Ok()) << read.Error();
    i = 0;
    for (float f : FLOATS) {
        const std::optional<float> back = read.Value().GetFloat("f" + std::to_string(++i));
        ASSERT_TRUE(back.has_value()) << f;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << f;
    }
    for (double d : DOUBLES)
        EXPECT_EQ(read.Value().GetDouble("d" + std::to_string(++i)), d);
}

TEST(DecimalCommaTest, ThePreferenceFileIsTheSameInEveryLocale) {
    TestSupport::TemporaryFolder temp;
    const auto file = temp / "prefs.json";
    // Sections come as ints, floats, strings and names are sorted within them, so tiny precedes
    // volume although it is set later.
    const std::string expected = R"({"ints":{"n":3},"floats":{"tiny":1.5e-07,"volume":0.75},"strings":{}})";

    TestSupport::DecimalCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << NO_LOCALE;
    PreferenceStore::Open(file);
    PreferenceStore::SetFloat("volume", 0.75f);
    PreferenceStore::SetFloat("tiny", 1.5e-7f);
    PreferenceStore::SetInt("n", 3);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    PreferenceStore::Close();
    EXPECT_EQ(AtomicFile::ReadFile(file).Value(), expected);

    // A file written elsewhere reads back exactly.
    std::ofstream(file) << R"({"floats":{"volume":0.25,"big":12345.678}})";
    PreferenceStore::Open(file);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PreferenceStore::GetFloat("big"), 12345.678f);
    PreferenceStore::Close();
}

} // namespace
} // namespace Engine
