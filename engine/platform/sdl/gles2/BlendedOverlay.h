#pragma once

namespace Engine {

/// The GL state of the passes that blend flat things over the picture (interface, ribbons, world
/// shapes): alpha blending, both faces drawn, and no depth writes, so they never hide one another or
/// what is drawn after them by depth.
class BlendedOverlay {
public:
    /// Sets that state, testing against depth (less or equal) or drawing over everything.
    static void Begin(bool depthTest);
    /// Turns depth writes back on, as the other passes expect.
    static void End();
};

} // namespace Engine
