#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch::Content {

/// Keeps the play area's width in view on a screen narrower than the portrait it was framed for: the
/// camera's vertical field of view widens until the horizontal one matches the framed view's. A wider
/// screen keeps the framed height, and shows more sea at the sides.
class PlayAreaFit final : public Engine::Component {
public:
    /// The vertical field of view (degrees) the camera was framed with, at the framed aspect.
    float framedFieldOfView = 40.0f;
    float framedAspect = 9.0f / 16.0f;

    /// The vertical field of view (degrees) that keeps the framed view whole at this aspect.
    static float FieldOfViewFor(float framedFieldOfView, float framedAspect, float aspect);

protected:
    void Start() override;
    void Update() override;

private:
    void Fit();
};

} // namespace Velora::Tidewatch::Content
