/*
 * Turns a script's timed lines into the input of one frame. Each Advance call lifts the taps of
 * the call before, walks the actions from where the last call stopped, then moves the strokes in
 * progress. Positions are resolved as their events are made, so a world point lands where the
 * camera shows it in that frame. The index next never goes back, so now must not decrease between
 * calls.
 */
#include "apps/desktop/ScriptPlayer.h"

#include <algorithm>

namespace {

// Events a few microseconds early count as due, so frame times summed in floating point never miss one.
constexpr double DUE_SLACK = 1e-6;

Engine::PointerEvent Pointer(Engine::PointerEvent::Type type, glm::vec2 at) {
    Engine::PointerEvent event;
    event.type = type;
    event.position = at;
    return event;
}

} // namespace

ScriptPlayer::ScriptPlayer(Script source) : script(std::move(source)) {}

// Takes each segment's length off distance until the rest fits in one: through (0,0), (2,0),
// (2,3), a distance of 3 leaves 1 for the second segment and gives (2,1). Zero-length segments are
// passed over, which avoids dividing by zero. A distance past the end gives the last point, so the
// stroke needs at least one.
glm::vec2 ScriptPlayer::PointAlong(const ScriptAction& stroke, float distance) {
    for (size_t i = 1; i < stroke.stroke.size(); ++i) {
        const float length = glm::distance(stroke.stroke[i - 1], stroke.stroke[i]);
        if (distance <= length && length > 0.0f)
            return glm::mix(stroke.stroke[i - 1], stroke.stroke[i], distance / length);
        distance -= length;
    }
    return stroke.stroke.back();
}

void ScriptPlayer::Advance(double now, const Resolve& resolve, std::vector<Engine::PointerEvent>& pointers,
                           std::vector<std::string>& keys, std::vector<std::string>& shots) {
    using Type = Engine::PointerEvent::Type;
    // A tap lifts in the frame after it went down.
    for (glm::vec2 at : pendingUps)
        pointers.push_back(Pointer(Type::Up, at));
    pendingUps.clear();
    auto world = [&](glm::vec2 xz) { return resolve({ScriptPosition::Kind::World, xz}); };
    // Stopping at the first line not yet due relies on the actions being in time order. After a
    // long frame several lines come due in one call.
    for (; next < script.actions.size() && script.actions[next].time <= now + DUE_SLACK; ++next) {
        const ScriptAction& action = script.actions[next];
        switch (action.kind) {
        case ScriptAction::Kind::Down:
            pointers.push_back(Pointer(Type::Down, resolve(action.position)));
            break;
        case ScriptAction::Kind::Move:
            pointers.push_back(Pointer(Type::Move, resolve(action.position)));
            break;
        case ScriptAction::Kind::Up:
            pointers.push_back(Pointer(Type::Up, resolve(action.position)));
            break;
        case ScriptAction::Kind::Tap: {
            // Resolved once, so the lift hits the same pixel even if the camera moves in between.
            const glm::vec2 at = resolve(action.position);
            pointers.push_back(Pointer(Type::Down, at));
            pendingUps.push_back(at);
            break;
        }
        case ScriptAction::Kind::Stroke:
            strokes.push_back({&action});
            break;
        case ScriptAction::Kind::Key:
            keys.push_back(action.name);
            break;
        case ScriptAction::Kind::Shot:
            shots.push_back(action.name);
            break;
        }
    }
    for (ActiveStroke& stroke : strokes) {
        const ScriptAction& action = *stroke.action;
        if (!stroke.started) {
            stroke.started = true;
            pointers.push_back(Pointer(Type::Down, world(action.stroke.front())));
            continue;
        }
        // Measured from the scripted time, not from the previous frame, so a late frame catches
        // up: 0.5 s in at speed 3, 1.5 units are drawn.
        const float drawn = static_cast<float>(now - action.time) * action.speed;
        if (drawn >= action.StrokeLength()) {
            pointers.push_back(Pointer(Type::Move, world(action.stroke.back())));
            pointers.push_back(Pointer(Type::Up, world(action.stroke.back())));
            // Only marked here; erasing inside the loop would invalidate its iterators.
            stroke.action = nullptr;
            continue;
        }
        pointers.push_back(Pointer(Type::Move, world(PointAlong(action, drawn))));
    }
    strokes.erase(std::remove_if(strokes.begin(), strokes.end(),
                                 [](const ActiveStroke& s) { return s.action == nullptr; }),
                  strokes.end());
}

bool ScriptPlayer::Finished(double now) const {
    return now + DUE_SLACK >= script.endTime;
}
