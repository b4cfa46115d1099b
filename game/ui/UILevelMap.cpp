/*
 * Lays levels out along a computed route and covers the visible part with a small pool of nodes.
 * Showing the page sets the stop count, scrolls to the current level and then reports the page
 * open. PlaceNodes works out the stops in view from the scroll offset and gives them to the nodes,
 * again in each late update while the page is displayed. A tap goes from a node's button through
 * OnStopTapped to GameController.
 */
#include "game/ui/UILevelMap.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/controllers/GameController.h"
#include "game/ui/UILevelMapNode.h"
#include "game/ui/UIPersistent.h"
#include "velora/ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace Velora::Tidewatch {

glm::vec2 UILevelMap::StopPosition(int32_t levelIndex) {
    // Two incommensurate waves make the route wander without repeating a short pattern.
    const float i = static_cast<float>(levelIndex);
    // The weights 0.8 and 0.2 add up to 1, so x stays within SWING on either side. Stop 0 lies at
    // (0, -240) and stop 1 at about (217, -500).
    const float x = SWING * (0.8f * std::sin(i * 0.9f) + 0.2f * std::sin(i * 2.3f));
    return {x, -(ROUTE_MARGIN + i * STOP_SPACING)};
}

// A negative count becomes 0. The nodes are reset to index -1 before they are placed because Show
// skips a node whose index, stars and state are unchanged: a former last stop that now has a
// successor would otherwise stay without its dots.
void UILevelMap::SetLevelCount(int32_t count) {
    levelCount = std::max(count, 0);
    if (Engine::RectTransform* rect = content.Get()) {
        // There is one gap fewer than there are stops: 10 stops need 480 + 9 * 260 = 2820 units,
        // while 0 or 1 stop needs just the two margins, 480.
        const float height =
            2.0f * ROUTE_MARGIN + static_cast<float>(std::max(levelCount - 1, 0)) * STOP_SPACING;
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    // Every node takes its stop again.
    for (const Engine::Ref<UILevelMapNode>& node : nodes)
        if (UILevelMapNode* n = node.Get())
            n->Show(-1, 0, UILevelMapNode::State::Locked, glm::vec2(0.0f));
    PlaceNodes();
}

void UILevelMap::ScrollToLevel(int32_t levelIndex) {
    Engine::ScrollRect* view = scroll.Get();
    if (view == nullptr || view->viewport.Get() == nullptr)
        return;
    // Near the middle, with the view's top edge midway between two stops: a page that opens on a stop
    // cut in half by the title band looks broken.
    const float middle = view->viewport->Rect().Height() * 0.5f;
    const float centred = -StopPosition(levelIndex).y - middle;
    // For level 10 in a view 1000 high, centred is 2340 and gap rounds to 8. The view then scrolls
    // to 2450, midway between stop 8 at 2320 and stop 9 at 2580, which leaves stop 10 at 390, near
    // the middle.
    const float gap = std::round((centred - ROUTE_MARGIN) / STOP_SPACING - 0.5f);
    view->ScrollTo(ROUTE_MARGIN + (gap + 0.5f) * STOP_SPACING);
    PlaceNodes();
}

void UILevelMap::PlaceNodes() {
    Engine::ScrollRect* view = scroll.Get();
    if (view == nullptr || view->viewport.Get() == nullptr || nodes.empty())
        return;
    const float top = view->ScrollOffset();
    const float bottom = top + view->viewport->Rect().Height();
    // A stop half outside the view still shows its edge: one more on each side.
    const auto first = static_cast<int32_t>(std::floor((top - ROUTE_MARGIN) / STOP_SPACING)) - 1;
    const auto last = static_cast<int32_t>(std::ceil((bottom - ROUTE_MARGIN) / STOP_SPACING)) + 1;
    // With top 2450 and bottom 3450 the range is 7 to 14, cut to the stops that exist. With no
    // stops, to is -1 and all nodes are switched off.
    const int32_t from = std::max(first, 0);
    const int32_t to = std::min(last, levelCount - 1);
    const auto pool = static_cast<int32_t>(nodes.size());
    const int32_t current = GameController::CurrentLevelIndex();
    // Stop i always takes node i mod pool: a node keeps its stop while it stays in view.
    for (int32_t slot = 0; slot < pool; ++slot) {
        UILevelMapNode* node = nodes[static_cast<size_t>(slot)].Get();
        if (node == nullptr)
            continue;
        // Finds the one index from from to from + pool - 1 that leaves remainder slot when divided
        // by pool. With from 7 and pool 8, slot 7 takes stop 7 and slot 0 takes stop 8. Adding
        // pool keeps the left side of % from being negative. A pool smaller than the range would
        // leave its last stops without a node.
        const int32_t index = from + ((slot - from % pool) + pool) % pool;
        const bool used = index <= to;
        // This runs each frame, so the active flag, like the position below, is written just when
        // it differs.
        if (node->GetSceneObject().ActiveSelf() != used)
            node->GetSceneObject().SetActive(used);
        if (!used)
            continue;
        const UILevelMapNode::State state = index < current    ? UILevelMapNode::State::Won
                                            : index == current ? UILevelMapNode::State::Current
                                                               : UILevelMapNode::State::Locked;
        const glm::vec2 toNext =
            index + 1 < levelCount ? StopPosition(index + 1) - StopPosition(index) : glm::vec2(0.0f);
        node->Show(index, GameController::BestStars(index), state, toNext);
        if (Engine::RectTransform* rect = node->rect.Get())
            if (rect->AnchoredPosition() != StopPosition(index))
                rect->SetAnchoredPosition(StopPosition(index));
    }
}

void UILevelMap::OnStopTapped(int32_t levelIndex) {
    const Engine::ScrollRect* view = scroll.Get();
    if (view != nullptr && view->DraggedThisPress())
        return;
    GameController* game = GameController::Instance();
    if (game == nullptr || !GameController::IsUnlocked(levelIndex))
        return;
    UIController::HidePage<UILevelMap>();
    game->PlayFromMap(levelIndex);
}

void UILevelMap::CloseButton() {
    UIController::HidePage<UILevelMap>();
    if (GameController* game = GameController::Instance())
        game->ShowMainMenu();
    UIController::ShowPage<UIPersistent>();
}

void UILevelMap::Initialise() {
    const Engine::Ref<UILevelMap> self(*this);
    for (const Engine::Ref<UILevelMapNode>& node : nodes) {
        UILevelMapNode* n = node.Get();
        Engine::Button* tap = n != nullptr ? n->button.Get() : nullptr;
        if (tap == nullptr)
            continue;
        // The level is read from the node at the tap, not captured here, because scrolling hands
        // the node to other stops.
        tap->onClick.Add([self, node] {
            UILevelMap* page = self.Get();
            const UILevelMapNode* tapped = node.Get();
            if (page != nullptr && tapped != nullptr)
                page->OnStopTapped(tapped->LevelIndex());
        });
    }
}

void UILevelMap::PlayShowAnimation() {
    const GameController* game = GameController::Instance();
    const int32_t current = GameController::CurrentLevelIndex();
    const int32_t shipped = game != nullptr ? game->levelsDatabase.LevelsAmount() : 0;
    // With 20 shipped levels and current index 18, the route gets 18 + 1 + 5 = 24 stops; with 50
    // shipped and index 3 it gets 50. The count must be set before the scroll, as PlaceNodes cuts
    // its range to it.
    SetLevelCount(std::max(shipped, current + 1 + LOCKED_AHEAD));
    ScrollToLevel(current);
    UIController::OnPageOpened(*this);
}

void UILevelMap::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

void UILevelMap::LateUpdate() {
    if (IsPageDisplayed())
        PlaceNodes();
}

} // namespace Velora::Tidewatch
