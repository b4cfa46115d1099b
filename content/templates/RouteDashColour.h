#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class LineRenderer;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Colours an obstacle boat's dashed route in the chosen palette, and again whenever the player switches
/// the colour-blind palette.
class RouteDashColour : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> line;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::HandlerId watchHandler = 0;
};

} // namespace Velora::Tidewatch::Content
