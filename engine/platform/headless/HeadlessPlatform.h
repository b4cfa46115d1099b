#pragma once

#include "engine/platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The platform without window, GPU or sound device: a fixed frame time, a settable screen, and pointer
/// events injected by tests and tools. Its clock advances with the frames it is told about. The device
/// services are settable (refresh rate, orientation, safe area, phone or not) and the requests made of
/// it (vibrations, web addresses) are recorded.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(float frameTime = 1.0f / 60.0f, glm::ivec2 screenSize = {1080, 1920});

    glm::ivec2 ScreenSize() const override { return screen; }
    void SetScreenSize(glm::ivec2 size) { screen = size; }
    void PollPointerEvents(std::vector<PointerEvent>& out) override;
    double RealtimeSinceStartup() const override { return clock; }

    float FrameTime() const { return frameTime; }
    void SetFrameTime(float seconds) { frameTime = seconds; }
    /// The clock advances by exactly the frame times the runtime is ticked with.
    void BeginFrame(float realSeconds) override { clock += realSeconds; }

    void PointerDown(glm::vec2 position, int id = 0, bool touch = false);
    void PointerMove(glm::vec2 position, int id = 0, bool touch = false);
    void PointerUp(glm::vec2 position, int id = 0, bool touch = false);

    /// 60/1 unless set.
    RefreshRate GetRefreshRate() const override { return refreshRate; }
    void SetRefreshRate(RefreshRate value) { refreshRate = value; }
    /// Follows the screen's shape unless set.
    ScreenOrientation Orientation() const override;
    void SetOrientation(std::optional<ScreenOrientation> value) { orientation = value; }
    /// The whole screen unless set.
    PixelRect SafeArea() const override;
    void SetSafeArea(std::optional<PixelRect> value) { safeArea = value; }
    bool IsPhonePlatform() const override { return phone; }
    void SetIsPhonePlatform(bool value) { phone = value; }
    /// While false, opening a web address fails as it does on a machine without a browser.
    void SetBrowserAvailable(bool value) { browserAvailable = value; }

    /// How many recent vibrations are kept: a long headless run asks for dozens a level.
    static constexpr size_t RECENT_VIBRATIONS = 64;
    /// The last vibrations asked for (at most RECENT_VIBRATIONS), in milliseconds, oldest first.
    const std::vector<int64_t>& Vibrations() const { return vibrations; }
    /// Every vibration asked for since the platform was made.
    uint64_t VibrationCount() const { return vibrationCount; }
    /// Every web address handed to the browser, in order.
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }

protected:
    void StartVibration(int64_t milliseconds) override;
    bool LaunchBrowser(const std::string& address) override;

private:
    float frameTime;
    glm::ivec2 screen;
    double clock = 0.0;
    std::vector<PointerEvent> queued;
    RefreshRate refreshRate{60, 1};
    std::optional<ScreenOrientation> orientation;
    std::optional<PixelRect> safeArea;
    bool phone = false;
    bool browserAvailable = true;
    std::vector<int64_t> vibrations;
    uint64_t vibrationCount = 0;
    std::vector<std::string> openedAddresses;
};

} // namespace Engine
