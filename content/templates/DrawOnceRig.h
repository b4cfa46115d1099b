#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch::Content {

/// Keeps a rig of cameras drawing into render textures live for its first frames only, then turns its
/// object off: the pictures stay in their textures, and no frame after pays for them.
class DrawOnceRig : public Engine::Component {
public:
    /// Frames the rig stays live: the renderer draws after each frame's updates.
    static constexpr int LIVE_FRAMES = 2;

protected:
    void Update() override;

private:
    int frames = 0;
};

} // namespace Velora::Tidewatch::Content
