#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch::Content {

/// Keeps the whole portrait reference area of its object's canvas on screen: the canvas scales with the
/// screen's height on screens wider than 9:16 and with its width otherwise, following the window as it
/// changes shape.
class PortraitCanvasFit : public Engine::Component {
public:
    /// Width over height of the portrait reference.
    static constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Fit();
};

} // namespace Velora::Tidewatch::Content
