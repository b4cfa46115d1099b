#pragma once

#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Colours a countdown ring's sweep by the share of time it shows: green while there is plenty, yellow
/// at half, red when nearly out, so the ring reads at a glance and not by colour alone.
class CountdownRingColour : public Engine::Component {
public:
    /// The ring's radial fill.
    Engine::Ref<Engine::Image> fill;
    /// The colour by share of time left, 0 to 1.
    Engine::Gradient gradient;
    /// The same in the colour-blind-safe palette.
    Engine::Gradient safeGradient;

protected:
    // After the countdown has set this frame's fill.
    void LateUpdate() override;
};

} // namespace Velora::Tidewatch::Content
