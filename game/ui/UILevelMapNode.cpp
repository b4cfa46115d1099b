/*
 * Draws one stop from the values the map passes in, and remembers them so that repeated calls cost
 * little. Changes of index redo the number and the dots; any change redoes the colours, lock, ring
 * and stars.
 */
#include "game/ui/UILevelMapNode.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velora::Tidewatch {

void UILevelMapNode::Show(int32_t index, int32_t bestStars, State state, glm::vec2 toNext) {
    // toNext is not compared, so a new way to the next stop is drawn just when the index changes
    // too.
    if (index == levelIndex && bestStars == shownStars && state == shownState)
        return;
    if (index != levelIndex) {
        // Players count from 1; the wider type keeps the addition from overflowing at the largest
        // index.
        if (Engine::Text* text = number.Get())
            text->SetText(std::to_string(static_cast<int64_t>(index) + 1));
        for (size_t d = 0; d < routeDots.size(); ++d)
            if (Engine::RectTransform* dot = routeDots[d].Get()) {
                const bool shown = toNext != glm::vec2(0.0f);
                dot->GetSceneObject().SetActive(shown);
                // Three dots sit at 1/4, 1/2 and 3/4 of the way: for (80, -260) the first is at
                // (20, -65).
                const float share = static_cast<float>(d + 1) / static_cast<float>(ROUTE_DOTS + 1);
                dot->SetAnchoredPosition(toNext * share);
            }
    }
    levelIndex = index;
    shownStars = bestStars;
    shownState = state;
    const bool locked = state == State::Locked;
    if (Engine::Image* image = disc.Get())
        image->SetColor(locked ? lockedColor : openColor);
    if (Engine::Image* image = lock.Get())
        image->GetSceneObject().SetActive(locked);
    if (Engine::Text* text = number.Get())
        text->GetSceneObject().SetActive(!locked);
    if (Engine::Image* image = highlight.Get())
        image->GetSceneObject().SetActive(state == State::Current);
    if (Engine::Button* tap = button.Get())
        tap->SetInteractable(!locked);
    for (int i = 0; i < STARS; ++i)
        if (Engine::Image* star = stars[static_cast<size_t>(i)].Get()) {
            star->GetSceneObject().SetActive(!locked);
            star->SetColor(i < bestStars ? starColor : emptyStarColor);
        }
}

} // namespace Velora::Tidewatch
