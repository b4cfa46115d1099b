/*
 * Draws a finished level's panel into a screen batch from back to front: shadow, panel, rim,
 * title, stars when won, then the key hint. Title and Stars supply the wording, and the whole
 * group fades in by the time the caller passes, since nothing is kept between calls.
 */
#include "apps/desktop/OutcomeBanner.h"

#include <algorithm>

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr const char* FILLED_STAR = "\xE2\x98\x85";
constexpr const char* HOLLOW_STAR = "\xE2\x98\x86";

} // namespace

std::string OutcomeBanner::Title(const LevelOutcome& outcome) {
    switch (outcome.state) {
    case LevelOutcome::State::Won:
        return "Level complete";
    case LevelOutcome::State::Lost:
        return "Level failed";
    case LevelOutcome::State::Playing:
        break;
    }
    return {};
}

// A count below 0 shows three hollow stars and one above 3 three filled, so the text keeps its
// length.
std::string OutcomeBanner::Stars(int stars) {
    std::string text;
    for (int i = 0; i < 3; ++i)
        text += i < stars ? FILLED_STAR : HOLLOW_STAR;
    return text;
}

void OutcomeBanner::Draw(Engine::ScreenBatch& batch, glm::ivec2 screen, const LevelOutcome& outcome,
                         float shownSeconds) {
    if (outcome.state == LevelOutcome::State::Playing)
        return;
    // The smaller of the two ratios is taken so the panel fits either way: 1920 by 1080 gives
    // min(1.78, 0.56), about 0.56, and a panel some 484 wide.
    const glm::vec2 size(screen);
    // Laid out for a 1080-pixel-wide portrait screen and scaled with the width.
    const float s = std::min(size.x / 1080.0f, size.y / 1920.0f);
    const bool won = outcome.state == LevelOutcome::State::Won;
    // The alpha covers everything up to PopGroupAlpha, which must be reached once this is pushed;
    // 0.1 seconds gives 0.4.
    batch.PushGroupAlpha(std::clamp(shownSeconds / FADE_SECONDS, 0.0f, 1.0f));

    const glm::vec2 panelSize{860.0f * s, (won ? 520.0f : 360.0f) * s};
    const glm::vec2 panelMin = (size - panelSize) * 0.5f;
    Engine::QuadStyle shadow;
    shadow.color = {0.0f, 0.08f, 0.14f, 0.35f};
    shadow.cornerRadius = 72.0f * s;
    shadow.feather = 24.0f * s;
    batch.DrawRect(panelMin + glm::vec2(0.0f, -14.0f * s), panelSize, shadow);
    Engine::QuadStyle panel;
    panel.color = PANEL;
    panel.cornerRadius = 64.0f * s;
    batch.DrawRect(panelMin, panelSize, panel);
    Engine::QuadStyle rim = panel;
    rim.color = won ? GOLD : Engine::Color{0.95f, 0.4f, 0.35f, 1.0f};
    rim.ringThickness = 8.0f * s;
    batch.DrawRect(panelMin, panelSize, rim);

    Engine::TextStyle title;
    title.size = 104.0f * s;
    title.pivot = {0.5f, 0.5f};
    title.shadowOffset = {0.0f, -6.0f * s};
    title.shadowColor = {0.0f, 0.05f, 0.1f, 0.6f};
    // Y grows upwards, so the top edge is the minimum plus the height and the rows are measured
    // down from it.
    const float top = panelMin.y + panelSize.y;
    batch.DrawText(Title(outcome), {size.x * 0.5f, top - 120.0f * s}, title);
    if (won) {
        Engine::TextStyle stars = title;
        stars.size = 150.0f * s;
        stars.color = GOLD;
        stars.outline = 3.0f * s;
        stars.outlineColor = {0.55f, 0.35f, 0.0f, 1.0f};
        batch.DrawText(Stars(outcome.stars), {size.x * 0.5f, top - 280.0f * s}, stars);
    }
    Engine::TextStyle hint = title;
    hint.size = 48.0f * s;
    hint.color = {0.85f, 0.93f, 1.0f, 1.0f};
    batch.DrawText(won ? "N  next level     R  play again" : "R  retry     N  skip level",
                   {size.x * 0.5f, panelMin.y + 80.0f * s}, hint);
    batch.PopGroupAlpha();
}
