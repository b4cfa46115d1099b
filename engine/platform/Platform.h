#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/platform/PixelRect.h"
#include "engine/platform/RefreshRate.h"
#include "engine/platform/ScreenOrientation.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the game needs from the machine it runs on. Back-ends: headless (tests, tools) and SDL (desktop).
/// Services a back-end does not have answer with a safe default (no vibrator, no browser, the full
/// screen as safe area).
class Platform {
public:
    /// Sleep timeout meaning the screen never dims.
    static constexpr int SLEEP_NEVER = -1;
    /// Sleep timeout meaning the device's own setting applies.
    static constexpr int SLEEP_SYSTEM_SETTING = -2;

    virtual ~Platform() = default;

    /// Screen size in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;
    /// Moves the pointer events that arrived since the last call into out.
    virtual void PollPointerEvents(std::vector<PointerEvent>& out) = 0;
    /// Seconds on the platform's real-time clock since the application started.
    virtual double RealtimeSinceStartup() const = 0;
    /// Told at the start of every frame how much real time it covers.
    virtual void BeginFrame(float /*realSeconds*/) {}

    /// The display's refresh rate (0/0 when it does not say).
    virtual RefreshRate GetRefreshRate() const { return {}; }
    /// How the device is held; by default portrait when the screen is at least as tall as it is wide.
    virtual ScreenOrientation Orientation() const;
    /// The part of the screen clear of notches and rounded corners, in pixels; by default all of it.
    virtual PixelRect SafeArea() const;
    /// True on a phone (or a desktop told to act as one): vibration and phone-only paths apply.
    virtual bool IsPhonePlatform() const { return false; }

    /// Pulses the vibrator for a number of milliseconds; nothing happens for 0 or less, or without one.
    void Vibrate(int64_t milliseconds);
    /// Opens an http or https address in the browser, started directly (never through a shell). Any
    /// other text is refused with a logged error; a failure to start the browser is logged too. Returns
    /// whether the browser was asked to open it.
    bool OpenURL(std::string_view address);

    /// Seconds of inactivity before the screen dims (SLEEP_NEVER, SLEEP_SYSTEM_SETTING or seconds).
    void SetSleepTimeout(int value);
    int SleepTimeout() const { return sleepTimeout; }
    /// Frames per second the back-end paces to; -1 for the platform's own pace.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate; }

protected:
    /// Starts the vibrator (milliseconds above 0).
    virtual void StartVibration(int64_t /*milliseconds*/) {}
    /// Asks the browser to open a validated address; false when it could not be started.
    virtual bool LaunchBrowser(const std::string& /*address*/) { return false; }
    virtual void ApplySleepTimeout(int /*value*/) {}
    virtual void ApplyTargetFrameRate(int /*framesPerSecond*/) {}

private:
    int sleepTimeout = SLEEP_SYSTEM_SETTING;
    int targetFrameRate = -1;
};

} // namespace Engine
