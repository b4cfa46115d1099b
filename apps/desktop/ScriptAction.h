#pragma once

#include "apps/desktop/ScriptPosition.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

/// One timed line of a script.
struct ScriptAction {
    enum class Kind {
        /// A pointer going down, moving or lifting at a position.
        Down,
        Move,
        Up,
        /// Down, then up one frame later, at a position.
        Tap,
        /// A finger drawing through world points at a speed: down at the first, a move every frame
        /// along the line, up at the last.
        Stroke,
        /// A key pressed (and released) by its name, as SDL names keys ("R", "N", "Escape").
        Key,
        /// A PNG of the frame, named without its extension.
        Shot,
    };

    Kind kind = Kind::Down;
    /// Seconds from the start of the run.
    double time = 0.0;
    /// The line it came from, for messages.
    int line = 0;
    ScriptPosition position;
    /// The stroke's world points (x, z) and its speed in world units per second.
    std::vector<glm::vec2> stroke;
    float speed = 3.0f;
    /// The key name or the screenshot name.
    std::string name;

    /// Length of the stroke in world units (0 for other actions).
    float StrokeLength() const {
        float length = 0.0f;
        for (size_t i = 1; i < stroke.size(); ++i)
            length += glm::distance(stroke[i - 1], stroke[i]);
        return length;
    }
    /// When the action is over: a stroke lasts its length over its speed, a tap one frame.
    double EndTime() const { return kind == Kind::Stroke ? time + StrokeLength() / speed : time; }
};
