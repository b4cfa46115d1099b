#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// A text label: a UTF-8 string drawn in its rectangle at a font size, tinted by the colour.
class Text : public Graphic {
public:
    /// Size of a string at a font size, in canvas units.
    using MeasureFunction = std::function<glm::vec2(std::string_view text, float fontSize)>;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }

    /// The size the text needs, from the measuring function.
    glm::vec2 PreferredSize() const;
    float PreferredWidth() const { return PreferredSize().x; }
    float PreferredHeight() const { return PreferredSize().y; }

    /// Replaces the measuring function (real font metrics); an empty function restores the default. Set
    /// while a runtime is live, it lasts until that runtime shuts down.
    static void SetMeasureFunction(MeasureFunction measure);
    /// The default metric: each character 0.55 of the font size wide, each line 1.2 of it high; the widest
    /// line gives the width. Characters are counted as code points, lines split at line feeds.
    static glm::vec2 DefaultMeasure(std::string_view text, float fontSize);

private:
    std::string text;
    float fontSize = 14.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

} // namespace Engine
