/*
 * Checks that LevelFile::Read turns down unsuitable paths and oversized files with an error
 * instead of waiting or parsing. The first suite runs once for each kind of path from
 * HostilePaths.
 */
#include "game/levels/LevelFile.h"
#include "tests/support/HostilePaths.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

using TestSupport::HostilePath;

class LevelFileAtHostilePathTest : public ::testing::TestWithParam<HostilePath> {};

TEST_P(LevelFileAtHostilePathTest, IsRefusedAtOnceNamingThePath) {
    TestSupport::TemporaryFolder temp;
    const auto path = temp / "level01.json";
    GetParam().make(path);
    // Started before the read, so that a read which blocks on the path is noticed; Finish then
    // returns true.
    TestSupport::FifoWatchdog watchdog(path);
    const Engine::Result<Level> level = LevelFile::Read(path);
    EXPECT_FALSE(watchdog.Finish()) << "reading waited on the level path";
    ASSERT_FALSE(level.Ok());
    EXPECT_NE(level.Error().find("level01.json: (document): cannot open the file"), std::string::npos)
        << level.Error();
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelFileAtHostilePathTest, ::testing::ValuesIn(TestSupport::HostilePaths()),
                         [](const auto& info) { return TestSupport::HostileName(info.param); });

TEST(LevelFileSafeReadTest, AFileOfSeveralMegabytesIsRefusedUnparsed) {
    TestSupport::TemporaryFolder temp;
    {
        std::ofstream out(temp / "huge.json", std::ios::binary);
        // 5 << 20 gives 5,242,880 spaces inside a closed string, so the document is well-formed
        // JSON and size is the reason expected for its refusal. The inner scope closes the stream,
        // which flushes it before the read.
        out << R"({"startPoint": [0, 0, 0], "padding": ")" << std::string(size_t{5} << 20, ' ') << "\"}";
    }
    const Engine::Result<Level> level = LevelFile::Read(temp / "huge.json");
    ASSERT_FALSE(level.Ok());
    EXPECT_NE(level.Error().find("larger than the limit"), std::string::npos) << level.Error();
}

} // namespace
} // namespace Velora::Tidewatch
