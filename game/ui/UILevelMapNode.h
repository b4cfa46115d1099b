#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Velora::Tidewatch {

/// One stop of the level map: a disc with the level's number, its best stars, a lock when it is out of
/// reach and a ring round the current level. The map recycles a few of them as it scrolls.
class UILevelMapNode final : public Engine::Component {
public:
    static constexpr int STARS = 3;
    static constexpr int ROUTE_DOTS = 3;

    enum class State { Won, Current, Locked };

    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> disc;
    Engine::Ref<Engine::Text> number;
    Engine::Ref<Engine::Image> lock;
    Engine::Ref<Engine::Image> highlight;
    std::array<Engine::Ref<Engine::Image>, STARS> stars;
    /// Dots leading on to the next stop, evenly between the two.
    std::array<Engine::Ref<Engine::RectTransform>, ROUTE_DOTS> routeDots;
    Engine::Color openColor;
    Engine::Color lockedColor;
    Engine::Color starColor;
    Engine::Color emptyStarColor;

    /// The level index shown, or -1 when the node is not in use.
    int32_t LevelIndex() const { return levelIndex; }
    /// Shows a level; only what changed since the last call is touched. toNext is the way to the next
    /// stop, or zero for the last one, which has no dots.
    void Show(int32_t index, int32_t bestStars, State state, glm::vec2 toNext);

private:
    int32_t levelIndex = -1;
    int32_t shownStars = -1;
    State shownState = State::Locked;
};

} // namespace Velora::Tidewatch
