#pragma once

#include "engine/input/PointerEvent.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// What the game needs from the machine it runs on. Back-ends: headless (tests, tools) and SDL (desktop).
class Platform {
public:
    virtual ~Platform() = default;

    /// Screen size in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Moves the pointer events that arrived since the last call into out.
    virtual void PollPointerEvents(std::vector<PointerEvent>& out) = 0;
    /// Seconds on the platform's real-time clock since the application started.
    virtual double RealtimeSinceStartup() const = 0;
    /// Told at the start of every frame how much real time it covers.
    virtual void BeginFrame(float /*realSeconds*/) {}
};

} // namespace Engine
