/*
 * Runs the desktop program as a child process and judges it by its exit code, its printed text and
 * the screenshots it writes. The command line cases check short runs that print help or reject bad
 * options. The demo tests share one rendered run, made once before the first of them, and read its
 * screenshot es.png back as RGB pixels. Tests that need another run write to a different file
 * name, so the shared picture stays as the reference for comparison.
 */
#include "tests/engine/platform_sdl/OffscreenEnvironment.h"
#include "tests/engine/platform_sdl/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the desktop executable offscreen with the given arguments, collecting what it prints.
RunResult RunDesktop(const std::string& arguments, const std::string& environment = "") {
    TidewatchTest::UseOffscreenEnvironment();
    // The folder is static, so it is made on the first call and kept for later ones. The shell's >
    // truncates output.txt on each run, so the text read back belongs to the latest run alone.
    static const TidewatchTest::TemporaryFolder folder("desktop-run");
    const std::string log = folder.Path() + "/output.txt";
    // The shell parses this line: a NAME=value prefix sets a variable for this one command, the
    // quotes keep paths with spaces whole, and 2>&1 puts error messages into the same log.
    const std::string command =
        environment + " '" + std::string(TIDEWATCH_DESKTOP_EXE) + "' " + arguments + " > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    RunResult result;
    // A child ended by a signal has no exit code. It becomes -1, which matches neither the 0 nor
    // the 2 the tests expect.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // Pixels lie row by row, three bytes each. In a 270 wide image, x = 10, y = 2 starts at byte
    // (2 * 270 + 10) * 3 = 1650. The caller keeps x and y within the image.
    const unsigned char* At(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
};

Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, so the byte count below is width * height
    // * 3. If loading fails, rgb stays empty, which callers test for.
    unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
    if (pixels != nullptr) {
        image.rgb.assign(pixels, pixels + image.width * image.height * 3);
        stbi_image_free(pixels);
    }
    return image;
}

// Green and blue must both exceed red by more than 60. For example (20, 120, 150) is sea, while
// white fails because 255 is not above 315.
bool IsSea(const unsigned char* p) {
    return p[1] > p[0] + 60 && p[2] > p[0] + 60 && p[1] > 110;
}

struct ExitCase {
    const char* arguments;
    int exitCode;
    const char* says;
};

class DesktopCommandLine : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DesktopCommandLine, AnswersWithTheRightExitCode) {
    const RunResult run = RunDesktop(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    // The text is matched as a substring, so the cases need not spell out the whole message.
    EXPECT_NE(run.output.find(GetParam().says), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Arguments, DesktopCommandLine,
                         ::testing::Values(ExitCase{"--help", 0, "usage: tidewatch"},
                                           ExitCase{"--version", 0, "tidewatch "},
                                           ExitCase{"--bogus", 2, "unknown option \"--bogus\""},
                                           ExitCase{"--size", 2, "needs a value"},
                                           ExitCase{"--size 0x100", 2, "--size wants"},
                                           ExitCase{"--size 100", 2, "--size wants"},
                                           ExitCase{"--size 10x10x10", 2, "--size wants"},
                                           ExitCase{"--frames 0", 2, "--frames wants"},
                                           ExitCase{"--frames -3", 2, "--frames wants"},
                                           ExitCase{"--frames 2.5", 2, "--frames wants"},
                                           ExitCase{"--data-dir ''", 2, "--data-dir needs"}));

class DesktopDemo : public ::testing::Test {
protected:
    // The order matters: Arguments reads folder, so folder must be set before the run is started.
    static void SetUpTestSuite() {
        temporary = new TidewatchTest::TemporaryFolder("demo");
        folder = new std::string(temporary->Path());
        esRun = new RunResult(RunDesktop(Arguments("es.png")));
    }
    static void TearDownTestSuite() {
        delete esRun;
        delete folder;
        delete temporary;
    }
    static std::string Arguments(const std::string& shot) {
        return "--size 270x480 --frames 30 --fixed-dt --no-vsync --data-dir '" + *folder +
               "/data' --screenshot '" + *folder + "/" + shot + "'";
    }
    static TidewatchTest::TemporaryFolder* temporary;
    static std::string* folder;
    static RunResult* esRun;
};

TidewatchTest::TemporaryFolder* DesktopDemo::temporary = nullptr;

std::string* DesktopDemo::folder = nullptr;
RunResult* DesktopDemo::esRun = nullptr;

TEST_F(DesktopDemo, RunsItsFramesAndWritesTheScreenshot) {
    ASSERT_EQ(esRun->exitCode, 0) << esRun->output;
    EXPECT_NE(esRun->output.find("OpenGL ES 2.0"), std::string::npos) << esRun->output;
    EXPECT_NE(esRun->output.find("30 frames at 270x480"), std::string::npos) << esRun->output;
    EXPECT_TRUE(std::filesystem::is_directory(*folder + "/data"));
    const Image shot = LoadPng(*folder + "/es.png");
    ASSERT_EQ(shot.width, 270);
    ASSERT_EQ(shot.height, 480);
}

TEST_F(DesktopDemo, TheSeaDominatesAndTheTitlePanelShows) {
    const Image shot = LoadPng(*folder + "/es.png");
    ASSERT_FALSE(shot.rgb.empty());
    int sea = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            sea += IsSea(shot.At(x, y)) ? 1 : 0;
    // For 270 x 480 pixels the limit is 129600 * 7 / 10 = 90720. Multiplying first keeps the
    // integer division from rounding 7 / 10 down to 0.
    EXPECT_GT(sea, shot.width * shot.height * 7 / 10);
    // The title panel at the top centre: dark navy behind white lettering.
    int navy = 0;
    int white = 0;
    // The sampled area is 150 x 40 = 6000 pixels, so the limits below ask for more than a quarter
    // navy and more than one fortieth white.
    for (int y = 20; y < 60; ++y) {
        for (int x = 60; x < 210; ++x) {
            const unsigned char* p = shot.At(x, y);
            navy += (p[0] < 60 && p[2] > p[0] + 30 && p[2] < 140) ? 1 : 0;
            white += (p[0] > 220 && p[1] > 220 && p[2] > 220) ? 1 : 0;
        }
    }
    EXPECT_GT(navy, 1500);
    EXPECT_GT(white, 150);
}

// With --fixed-dt and the same frame count, two runs must agree byte for byte. The check for an
// empty image keeps two failed loads from counting as equal.
TEST_F(DesktopDemo, FixedFrameRunsRepeatExactly) {
    ASSERT_EQ(RunDesktop(Arguments("again.png")).exitCode, 0);
    const Image a = LoadPng(*folder + "/es.png");
    const Image b = LoadPng(*folder + "/again.png");
    ASSERT_FALSE(a.rgb.empty());
    EXPECT_TRUE(a.rgb == b.rgb);
}

TEST_F(DesktopDemo, DesktopGlDrawsTheSameFrame) {
    const RunResult run = RunDesktop(Arguments("desktop.png") + " --desktop-gl");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Image a = LoadPng(*folder + "/es.png");
    const Image b = LoadPng(*folder + "/desktop.png");
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    double difference = 0.0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
        difference += std::abs(static_cast<int>(a.rgb[i]) - static_cast<int>(b.rgb[i]));
    // This is the mean difference per colour channel on the 0 to 255 scale, so small rounding
    // differences between the two GL variants pass. Two empty images would give 0 / 0, and NaN
    // fails the comparison.
    EXPECT_LT(difference / static_cast<double>(a.rgb.size()), 1.0);
}

TEST_F(DesktopDemo, RunsSilentlyWithoutAnAudioDevice) {
    // Naming a driver that does not exist makes audio fail to open, yet the run must still finish
    // with exit code 0.
    const RunResult run = RunDesktop(Arguments("silent.png"), "SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("running silently"), std::string::npos) << run.output;
}

} // namespace
