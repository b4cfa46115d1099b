#pragma once

namespace Engine {
class Camera;
}

namespace Velora {

/// Small helpers for laying out interfaces.
class UIUtils {
public:
    /// Width over height of the tallest screen that still counts as a phone held upright (9:16).
    static constexpr float PHONE_ASPECT_RATIO = 0.5625f;

    /// True when the camera's view is wider than 9:16 (tablets, 3:4).
    static bool IsWideScreen(const Engine::Camera& camera);
    /// True when a width-over-height ratio is wider than 9:16.
    static bool IsWideScreen(float aspectRatio);
};

} // namespace Velora
