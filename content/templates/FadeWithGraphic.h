#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class CanvasGroup;
class Graphic;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Gives the canvas group on its object the opacity of another graphic each frame, so that everything in
/// the group fades with that graphic (the loading screen's pictures with its background).
class FadeWithGraphic : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> leader;

protected:
    void LateUpdate() override;
};

} // namespace Velora::Tidewatch::Content
