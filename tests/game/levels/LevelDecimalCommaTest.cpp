/*
 * Checks that level numbers are read and written with a decimal point even when the process locale
 * uses a comma. The expected text is made before the locale changes, then reading, formatting and
 * a trip through a file are repeated under it.
 */
#include "game/levels/LevelFile.h"
#include "game/levels/LevelJsonWriter.h"
#include "tests/game/levels/ShippedLevelsDir.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

TEST(LevelDecimalCommaTest, ALevelReadsAndWritesAsInTheCLocale) {
    const Engine::Result<Level> sample = LevelFile::Read(LEVELS_DIR / "level01.json");
    ASSERT_TRUE(sample.Ok()) << sample.Error();
    const std::string text = LevelFile::ToText(sample.Value());
    const std::string shortest = LevelJsonWriter::ShortestText(0.1f);

    // Must come after the reference values above, or they would be made under the same locale and
    // prove nothing. It stays in scope for the remaining checks.
    TestSupport::DecimalCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8) is installed; tools/setup.sh makes one";
    EXPECT_EQ(LevelJsonWriter::ShortestText(0.1f), shortest);
    const Engine::Result<Level> read = LevelFile::Read(LEVELS_DIR / "level01.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), sample.Value());
    EXPECT_EQ(LevelFile::ToText(read.Value()), text);

    TestSupport::TemporaryFolder temp;
    ASSERT_TRUE(LevelFile::Write(read.Value(), temp / "level.json").Ok());
    const Engine::Result<Level> back = LevelFile::Read(temp / "level.json");
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), sample.Value());
}

} // namespace
} // namespace Velora::Tidewatch
