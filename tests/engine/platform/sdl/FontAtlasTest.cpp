#include "engine/platform/sdl/gles2/FontAtlas.h"

#include "engine/platform/sdl/gles2/Gles2Renderer.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using Engine::FontAtlas;

constexpr std::array<float, 2> SIZES{24.0f, 48.0f};

class FontMetrics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::filesystem::exists(Engine::Gles2Renderer::DEFAULT_FONT))
            font = new FontAtlas(*FontAtlas::Load(Engine::Gles2Renderer::DEFAULT_FONT, SIZES));
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override {
        if (font == nullptr)
            GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    }
    static FontAtlas* font;
};

FontAtlas* FontMetrics::font = nullptr;

TEST_F(FontMetrics, OneLineIsAsTallAsItsPixelSize) {
    for (float size : {10.0f, 24.0f, 37.5f, 96.0f})
        EXPECT_FLOAT_EQ(font->MeasureString("Tidewatch", size).y, size);
}

TEST_F(FontMetrics, WidthScalesWithSize) {
    const float small = font->MeasureString("Level 12", 20.0f).x;
    EXPECT_GT(small, 0.0f);
    EXPECT_NEAR(font->MeasureString("Level 12", 60.0f).x, small * 3.0f, 1e-3f);
}

TEST_F(FontMetrics, LinesStackByTheLineHeightAndTheWidestLineCounts) {
    const glm::vec2 two = font->MeasureString("ab\nlonger line", 30.0f);
    EXPECT_FLOAT_EQ(two.y, font->LineHeight(30.0f) + 30.0f);
    EXPECT_FLOAT_EQ(two.x, font->MeasureString("longer line", 30.0f).x);
}

TEST_F(FontMetrics, EmptyTextOrSizeMeasuresNothing) {
    EXPECT_EQ(font->MeasureString("", 30.0f), glm::vec2(0.0f));
    EXPECT_EQ(font->MeasureString("abc", 0.0f), glm::vec2(0.0f));
    EXPECT_EQ(font->MeasureString("abc", -5.0f), glm::vec2(0.0f));
}

TEST_F(FontMetrics, MissingGlyphsAndBrokenUtf8MeasureAsTheFallback) {
    const float fallback = font->MeasureString("?", 30.0f).x;
    EXPECT_FLOAT_EQ(font->MeasureString("\xE4\xB8\xAD", 30.0f).x, fallback); // a CJK character
    EXPECT_FLOAT_EQ(font->MeasureString("\xFF", 30.0f).x, fallback);
    EXPECT_FLOAT_EQ(font->MeasureString("\xE2\x82", 30.0f).x, fallback * 2.0f); // cut-off sequence
    EXPECT_FLOAT_EQ(font->MeasureString("\xC3\xA9", 30.0f).x, font->MeasureString("\xC3\xA9", 30.0f).x);
    EXPECT_NE(font->MeasureString("\xC3\xA9", 30.0f).x, fallback);     // é is in the atlas
    EXPECT_NE(font->MeasureString("\xE2\x98\x85", 30.0f).x, fallback); // so are the score's stars
    EXPECT_NE(font->MeasureString("\xE2\x98\x86", 30.0f).x, fallback);
}

TEST_F(FontMetrics, LaidOutGlyphsStayInsideTheMeasuredBox) {
    for (float size : {18.0f, 48.0f, 130.0f}) {
        const char* text = "Tidewatch\nÉgjpq 123";
        const glm::vec2 box = font->MeasureString(text, size);
        const glm::vec2 topLeft{100.0f, 500.0f};
        std::vector<Engine::GlyphQuad> quads;
        font->Layout(text, size, topLeft, quads);
        ASSERT_EQ(quads.size(), 17u); // every character but the space and the line break
        const float slack = size * 0.1f;
        for (const auto& q : quads) {
            EXPECT_GE(q.min.x, topLeft.x - slack);
            EXPECT_LE(q.max.x, topLeft.x + box.x + slack);
            EXPECT_LE(q.max.y, topLeft.y + slack);
            EXPECT_GE(q.min.y, topLeft.y - box.y - slack);
            EXPECT_LT(q.min.x, q.max.x);
            EXPECT_LT(q.min.y, q.max.y);
        }
    }
}

TEST_F(FontMetrics, TheSolidBlockIsOpaque) {
    const glm::ivec2 size = font->AtlasSize();
    const glm::vec2 uv = font->WhiteUv();
    const auto x = static_cast<size_t>(uv.x * static_cast<float>(size.x));
    const auto y = static_cast<size_t>(uv.y * static_cast<float>(size.y));
    for (size_t dy : {y - 1, y})
        for (size_t dx : {x - 1, x})
            EXPECT_EQ(font->AtlasPixels()[dy * static_cast<size_t>(size.x) + dx], 255);
}

TEST(FontLoading, MissingFileOrNonFontDataIsRefusedWithAMessage) {
    Engine::LogCapture log;
    EXPECT_FALSE(FontAtlas::Load("/nonexistent/font.ttf", SIZES));
    EXPECT_TRUE(log.Contains("cannot open font file /nonexistent/font.ttf"));
    EXPECT_FALSE(FontAtlas::FromBytes({}, SIZES));
    EXPECT_FALSE(FontAtlas::FromBytes(std::vector<unsigned char>(4096, 0xAB), SIZES));
    EXPECT_EQ(log.Count("not a TrueType font", Engine::LogLevel::Error), 2u);
}

} // namespace
