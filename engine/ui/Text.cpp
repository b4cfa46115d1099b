/*
 * Measures labels with the function set for the current run, or with a fixed estimate per
 * character and line when none is set.
 */
#include "engine/ui/Text.h"

#include "engine/runtime/RunState.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float GLYPH_WIDTH = 0.55f;
constexpr float LINE_HEIGHT = 1.2f;

struct MeasureState {
    Text::MeasureFunction measure;
};

// The measure belongs to the run whose renderer set it.
MeasureState& State() {
    return RunState<MeasureState>();
}

} // namespace

glm::vec2 Text::PreferredSize() const {
    const MeasureFunction& measure = State().measure;
    return measure ? measure(text, fontSize) : DefaultMeasure(text, fontSize);
}

void Text::SetMeasureFunction(MeasureFunction measure) {
    State().measure = std::move(measure);
}

glm::vec2 Text::DefaultMeasure(std::string_view text, float fontSize) {
    size_t widest = 0;
    size_t line = 0;
    // Starts at one, so an empty string is still a line high.
    size_t lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        // Continuation bytes of a UTF-8 sequence add no character.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            widest = std::max(widest, ++line);
    }
    // At size 10, "ab", a line feed and "cde" give 3 characters and 2 lines: 16.5 wide, 24 high.
    return {static_cast<float>(widest) * GLYPH_WIDTH * fontSize,
            static_cast<float>(lines) * LINE_HEIGHT * fontSize};
}

} // namespace Engine
