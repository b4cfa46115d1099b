#pragma once

#include <cstdint>

namespace Engine {

/// Frame timing of the running game. The runtime advances it; everyone else reads it.
class Time {
public:
    /// Scaled length of the current frame; inside a physics step, the fixed step.
    static float DeltaTime();
    /// Unscaled length of the current frame.
    static float UnscaledDeltaTime();
    /// Length of one physics step (0.02 s unless changed).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// The largest scaled frame time the simulation accepts in one frame.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    /// Scaled time since start; inside a physics step, the time of that step.
    static float TimeSinceStart();
    static double TimeSinceStartDouble();
    /// Unscaled time since start, as of this frame.
    static float UnscaledTime();
    static double UnscaledTimeDouble();
    /// Real time since the application started (the platform's clock in the desktop build).
    static float RealtimeSinceStartup();
    /// Scaled time since the active scene was loaded.
    static float TimeSinceLevelLoad();
    /// Number of frames started so far.
    static int64_t FrameCount();
    /// True while physics steps run.
    static bool InFixedStep();

private:
    friend class Runtime;
    friend class SceneManager;
    static void Reset();
    static void BeginFrame(float realSeconds, double realtimeNow);
    static void BeginFixedStep(double fixedTime);
    static void EndFixedStep();
    static void MarkLevelLoaded();
};

} // namespace Engine
