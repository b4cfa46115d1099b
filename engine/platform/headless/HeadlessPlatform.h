#pragma once

#include "engine/platform/Platform.h"

namespace Engine {

/// The platform without window, GPU or sound device: a fixed frame time, a settable screen, and pointer
/// events injected by tests and tools. Its clock advances with the frames it is told about.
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

private:
    float frameTime;
    glm::ivec2 screen;
    double clock = 0.0;
    std::vector<PointerEvent> queued;
};

} // namespace Engine
