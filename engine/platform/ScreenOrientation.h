#pragma once

namespace Engine {

/// How the device is held, with the values phone platforms use for them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

} // namespace Engine
