#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Camera;
class CanvasScaler;
class Image;
class Text;
} // namespace Engine

namespace Velora {

/// The loading screen: a background and a message over everything, kept across the change of scene and
/// catching every touch while it is up. Fades out and removes itself once the loading is over.
class LoadingGraphics : public Engine::Component {
public:
    /// Widest aspect ratio (width / height) at which the canvas still scales with the screen's width.
    static constexpr float PORTRAIT_ASPECT = 9.0f / 16.0f;
    /// Draw order of the screen's canvas: over the pages and their overlay, under the windows that have to
    /// be answered while it is up (the consent panel) and the ad stand-in's panel.
    static constexpr int SORTING_ORDER = 10000;
    /// Seconds of unscaled time the fade out takes.
    static constexpr float FADE_DURATION = 0.6f;

    /// Keeps the screen across scene loads, puts its canvas on top and catching touches, fits it to the
    /// camera's shape and shows "Loading..".
    void Initialise();

    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::Camera> loadingCamera;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoading(float state, const std::string& message);
    void OnLoadingFinished();

    Engine::HandlerId loadingHandler = 0;
    Engine::HandlerId finishedHandler = 0;
};

} // namespace Velora
