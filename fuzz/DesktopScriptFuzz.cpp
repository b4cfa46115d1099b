// The desktop's run scripts: bad input fails with a message naming the line; a script that reads is in
// time order, ends within the longest run after every action, and holds only finite numbers.
#include "apps/desktop/Script.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::Result<Script> parsed = Script::Parse(FuzzSupport::Text(data, size));
    if (!parsed) {
        FuzzSupport::Check(parsed.Error().rfind("line ", 0) == 0,
                           "a refusal names the line: " + parsed.Error());
        return 0;
    }
    const Script& script = parsed.Value();
    FuzzSupport::Check(std::isfinite(script.endTime) && script.endTime >= 0.0 &&
                           script.endTime <= Script::LONGEST_RUN_SECONDS,
                       "a script ends within the longest run");
    double previous = 0.0;
    for (const ScriptAction& action : script.actions) {
        FuzzSupport::Check(action.time >= previous, "actions are in time order");
        previous = action.time;
        FuzzSupport::Check(action.time <= script.endTime, "no action comes after the end");
        FuzzSupport::Check(std::isfinite(action.EndTime()) && action.EndTime() <= Script::LONGEST_RUN_SECONDS,
                           "an action ends within the longest run");
        FuzzSupport::Check(std::isfinite(action.speed) && action.speed > 0.0f, "a stroke has a speed");
        for (const glm::vec2& point : action.stroke)
            FuzzSupport::Check(std::isfinite(point.x) && std::isfinite(point.y), "stroke points are finite");
    }
    return 0;
}
