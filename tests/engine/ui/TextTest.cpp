/*
 * Pins down the size the default text metric gives, and that the measuring function is one setting
 * shared by Text components, not a property of a label. A replacement takes effect at once, null
 * brings the default back, and the end of a world drops it.
 */
#include "tests/engine/ui/UIWorld.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct MeasureCase {
    const char* text;
    float fontSize;
    glm::vec2 size;
};

TEST(TextTest, DefaultMetricCountsCharactersAndLines) {
    // Expected widths are 0.55 of the font size per character of the widest line, heights 1.2 of
    // it per line: "LEVEL 5" at 40 gives 7 * 22 = 154 by 48. Empty text still has one line's
    // height.
    const MeasureCase cases[] = {
        {"", 40, {0, 48}},
        {"LEVEL 5", 40, {154, 48}},
        // The widest line sets the width; a trailing line feed starts an empty line.
        {"GET\n250", 50, {82.5f, 120}},
        {"GET\n", 50, {82.5f, 120}},
        {"a\n\nbcd", 10, {16.5f, 36}},
        // Code points, not bytes: the multiplication sign is two bytes, the emoji four.
        {"\xC3\x97"
         "3",
         20,
         {22, 24}},
        {"\xF0\x9F\x92\xB0", 20, {11, 24}},
    };
    for (const MeasureCase& c : cases) {
        const glm::vec2 size = Engine::Text::DefaultMeasure(c.text, c.fontSize);
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.text;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.text;
    }
}

TEST(TextTest, MeasuringFunctionCanBeReplacedUntilTheRuntimeEnds) {
    {
        TestSupport::UIWorld ui;
        auto& label = ui.GetScene().CreateObject("Label").AddComponent<Engine::Text>();
        label.SetText("abc");
        label.SetFontSize(10);
        EXPECT_NEAR(label.PreferredWidth(), 16.5f, 1e-4f);
        // The label was already measured and its text does not change, so a size kept from before
        // would show up here as 16.5 by 12 instead of 30 by 10.
        Engine::Text::SetMeasureFunction([](std::string_view text, float fontSize) {
            return glm::vec2(float(text.size()) * fontSize, fontSize);
        });
        EXPECT_EQ(label.PreferredSize(), glm::vec2(30, 10));
        Engine::Text::SetMeasureFunction(nullptr);
        EXPECT_NEAR(label.PreferredHeight(), 12.0f, 1e-4f);
        // Still installed when this world is destroyed; the next one must measure 3 * 5.5 = 16.5
        // again, not 1.
        Engine::Text::SetMeasureFunction([](std::string_view, float) { return glm::vec2(1, 1); });
    }
    TestSupport::UIWorld next;
    auto& label = next.GetScene().CreateObject("Label").AddComponent<Engine::Text>();
    label.SetText("abc");
    label.SetFontSize(10);
    EXPECT_NEAR(label.PreferredWidth(), 16.5f, 1e-4f);
}

} // namespace
