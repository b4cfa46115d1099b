#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the scene: while none is enabled the mixer renders silence.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
