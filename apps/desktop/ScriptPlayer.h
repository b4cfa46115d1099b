#pragma once

#include "apps/desktop/Script.h"
#include "engine/input/PointerEvent.h"

#include <functional>
#include <string>
#include <vector>

/// Plays a script frame by frame: each frame it hands out the pointer events, key names and
/// screenshot names that have come due. Strokes advance along their line by their speed every frame.
class ScriptPlayer {
public:
    /// Turns a script position into screen pixels (bottom-left origin) at the current frame.
    using Resolve = std::function<glm::vec2(const ScriptPosition&)>;

    explicit ScriptPlayer(Script script);

    /// Everything due by the time now (seconds from the start), in order.
    void Advance(double now, const Resolve& resolve, std::vector<Engine::PointerEvent>& pointers,
                 std::vector<std::string>& keys, std::vector<std::string>& shots);
    /// True once now has reached the script's end.
    bool Finished(double now) const;

    const Script& GetScript() const { return script; }

private:
    struct ActiveStroke {
        const ScriptAction* action;
        bool started = false;
    };
    static glm::vec2 PointAlong(const ScriptAction& stroke, float distance);

    Script script;
    size_t next = 0;
    std::vector<ActiveStroke> strokes;
    std::vector<glm::vec2> pendingUps;
};
