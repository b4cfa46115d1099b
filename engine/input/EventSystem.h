#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/PrimaryPointerFilter.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasDrawList.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

class Graphic;
class SceneObject;

/// Dispatches the primary pointer's presses, releases and clicks to interface elements. A press goes to
/// the top-most graphic that catches touches under the pointer and bubbles up its parents to the first
/// object with a live handler; all live handlers of that kind on that object are called. The release
/// goes to the object that took the press, and a click follows when the release is over the same click
/// handler that the press found. Other fingers than the primary are ignored.
class EventSystem {
public:
    /// Folds one frame's raw pointer events in, dispatching as they come.
    void Process(const std::vector<PointerEvent>& events);

    /// The top-most graphic catching touches at a screen point, or null; valid until the scene changes.
    Graphic* RaycastTopMost(glm::vec2 screenPoint);
    /// True when the primary pointer's last known position is over a graphic that catches touches.
    bool IsPointerOverUI();

private:
    void Press(const PointerEvent& event);
    void Release(const PointerEvent& event);
    SceneObject* HitObject(glm::vec2 screenPoint);

    CanvasDrawList drawList;
    PrimaryPointerFilter primary;
    bool hasPosition = false;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> clickTarget;
};

} // namespace Engine
