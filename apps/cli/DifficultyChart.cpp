/*
 * Builds the difficulty chart as one SVG string. Svg first fixes the scale from the highest score,
 * then appends the background, title, grid, axes, labels, curve and markers in turn. SVG paints in
 * document order, so a later element covers an earlier one. The lambdas x and y turn a level's
 * index and a score into canvas positions, which keeps curve, markers and labels aligned.
 */
#include "apps/cli/DifficultyChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Canvas size and margins in SVG units. They leave a plot 720 wide and 330 high.
constexpr float WIDTH = 800.0f;
constexpr float HEIGHT = 420.0f;
constexpr float LEFT = 60.0f;
constexpr float RIGHT = 20.0f;
constexpr float TOP = 40.0f;
constexpr float BOTTOM = 50.0f;

// Formats with one decimal. Text longer than the buffer is cut off, not written past its end.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

} // namespace

std::string DifficultyChart::Svg(const std::vector<std::optional<float>>& scores) {
    // At least 1, so that count - 1 cannot wrap around for an empty list.
    const size_t count = std::max<size_t>(scores.size(), 1);
    // Starting at 1 keeps the top of the axis above zero when no level has a score, as y divides
    // by it. The axis then ends at 5, and a highest score of 12.3 gives ceil(2.46) * 5 = 15.
    float highest = 1.0f;
    for (const std::optional<float>& score : scores)
        if (score)
            highest = std::max(highest, *score);
    // Round the top of the axis up to a whole step of 5.
    const float top = std::ceil(highest / 5.0f) * 5.0f;
    const float plotWidth = WIDTH - LEFT - RIGHT;
    const float plotHeight = HEIGHT - TOP - BOTTOM;
    // Spreads the levels evenly over the plot's width: of 5 levels, index 1 lies at 60 + 720 * 1/4
    // = 240. A single level goes in the middle, since dividing by count - 1 would divide by zero.
    auto x = [&](size_t i) {
        return LEFT + (count == 1 ? plotWidth * 0.5f
                                  : plotWidth * static_cast<float>(i) / static_cast<float>(count - 1));
    };
    // SVG's y grows downwards, so the score is flipped: 0 lies at 370 and top at 40. With top at
    // 15, a score of 5 lies at 40 + 330 * 2/3 = 260.
    auto y = [&](float score) { return TOP + plotHeight * (1.0f - score / top); };

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(WIDTH) + "\" height=\"" +
                      Number(HEIGHT) + "\" viewBox=\"0 0 " + Number(WIDTH) + " " + Number(HEIGHT) +
                      "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Number(WIDTH / 2) +
           "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\" "
           "font-weight=\"bold\">Difficulty by level</text>\n";
    // Grid lines and the score axis.
    for (float tick = 0.0f; tick <= top + 0.01f; tick += 5.0f) {
        svg += "<line x1=\"" + Number(LEFT) + "\" y1=\"" + Number(y(tick)) + "\" x2=\"" +
               Number(WIDTH - RIGHT) + "\" y2=\"" + Number(y(tick)) + "\" stroke=\"#dddddd\"/>\n";
        // Text is placed by its baseline, so moving it down by 4 brings the number level with its
        // grid line.
        svg += "<text x=\"" + Number(LEFT - 8) + "\" y=\"" + Number(y(tick) + 4) + "\" text-anchor=\"end\">" +
               Number(tick) + "</text>\n";
    }
    svg += "<line x1=\"" + Number(LEFT) + "\" y1=\"" + Number(TOP) + "\" x2=\"" + Number(LEFT) + "\" y2=\"" +
           Number(HEIGHT - BOTTOM) + "\" stroke=\"black\"/>\n";
    svg += "<line x1=\"" + Number(LEFT) + "\" y1=\"" + Number(HEIGHT - BOTTOM) + "\" x2=\"" +
           Number(WIDTH - RIGHT) + "\" y2=\"" + Number(HEIGHT - BOTTOM) + "\" stroke=\"black\"/>\n";
    // Level numbers: every one when they fit, else every fifth.
    const size_t labelEvery = scores.size() > 25 ? 5 : 1;
    // The first level is labelled whatever the step: 30 levels give 1, 5, 10, 15, 20, 25 and 30.
    for (size_t i = 0; i < scores.size(); ++i)
        if ((i + 1) % labelEvery == 0 || i == 0)
            svg += "<text x=\"" + Number(x(i)) + "\" y=\"" + Number(HEIGHT - BOTTOM + 16) +
                   "\" text-anchor=\"middle\">" + std::to_string(i + 1) + "</text>\n";
    svg += "<text x=\"" + Number(LEFT + plotWidth / 2) + "\" y=\"" + Number(HEIGHT - 10) +
           "\" text-anchor=\"middle\">level</text>\n";
    // The rotation applies before the translation, so the text turns about its own anchor and then
    // moves to the left edge.
    svg += "<text transform=\"translate(16 " + Number(TOP + plotHeight / 2) +
           ") rotate(-90)\" text-anchor=\"middle\">difficulty score</text>\n";
    // The curve, broken where a level has no score.
    std::string points;
    // Writes the points gathered so far as one polyline and starts afresh. With no points it
    // writes nothing, so gaps at the start or next to each other leave no empty elements.
    auto flush = [&] {
        if (!points.empty())
            svg +=
                "<polyline fill=\"none\" stroke=\"#1f77b4\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        points.clear();
    };
    for (size_t i = 0; i < scores.size(); ++i) {
        // Scores of 3, none, 4 and 5 give two polylines: one with a single point, which shows no
        // line, and one joining levels 3 and 4.
        if (!scores[i]) {
            flush();
            continue;
        }
        points += (points.empty() ? "" : " ") + Number(x(i)) + "," + Number(y(*scores[i]));
    }
    // The last run has no gap after it to end it, so it is written here.
    flush();
    // Markers come after the curve so that they lie on top of it, and they make a level between
    // two gaps visible. Browsers show the title element as a tooltip.
    for (size_t i = 0; i < scores.size(); ++i) {
        if (scores[i]) {
            svg += "<circle cx=\"" + Number(x(i)) + "\" cy=\"" + Number(y(*scores[i])) +
                   "\" r=\"4\" fill=\"#1f77b4\"><title>level " + std::to_string(i + 1) + ": " +
                   Number(*scores[i]) + "</title></circle>\n";
        } else {
            svg += "<text x=\"" + Number(x(i)) + "\" y=\"" + Number(HEIGHT - BOTTOM - 6) +
                   "\" text-anchor=\"middle\" fill=\"#d62728\" font-weight=\"bold\">x<title>level " +
                   std::to_string(i + 1) + ": no three-star stroke found</title></text>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}
