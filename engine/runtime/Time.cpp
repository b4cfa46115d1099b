/*
 * Holds the clock of the running game in one static state. BeginFrame moves the scaled and
 * unscaled times forward once per frame; between BeginFixedStep and EndFixedStep, DeltaTime and
 * the time since start report the physics step instead, so the same game code works in both
 * phases. There is no locking.
 */
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Engine {

namespace {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double levelLoadTime = 0.0;
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}
} // namespace

float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Kept above zero: the loop in Runtime::Tick subtracts this step until the accumulator falls
    // below it, and a zero step would never get there.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero pauses scaled time while unscaled time runs on; negative scales become zero, so time
    // never runs backwards.
    State().timeScale = std::max(scale, 0.0f);
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeSinceStart() {
    return static_cast<float>(TimeSinceStartDouble());
}
double Time::TimeSinceStartDouble() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
float Time::UnscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
double Time::UnscaledTimeDouble() {
    return State().unscaledTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
float Time::TimeSinceLevelLoad() {
    return static_cast<float>(TimeSinceStartDouble() - State().levelLoadTime);
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    State() = TimeState{};
}

void Time::BeginFrame(float realSeconds, double realtimeNow) {
    TimeState& s = State();
    s.frameCount++;
    s.unscaledDeltaTime = realSeconds;
    // The cap applies after scaling: by default a 0.5 s frame advances scaled time by 1/3 s but
    // unscaled time by the full 0.5 s.
    s.deltaTime = std::min(realSeconds * s.timeScale, s.maximumDeltaTime);
    s.time += s.deltaTime;
    s.unscaledTime += realSeconds;
    s.realtime = realtimeNow;
}

void Time::BeginFixedStep(double fixedTime) {
    State().fixedTime = fixedTime;
    State().inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::MarkLevelLoaded() {
    State().levelLoadTime = State().time;
}

} // namespace Engine
