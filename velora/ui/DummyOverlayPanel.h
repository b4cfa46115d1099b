#pragma once

#include "engine/scene/Ref.h"
#include "velora/ui/IOverlayPanel.h"

#include <memory>

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Velora {

class TweenCase;

/// The overlay made when the page manager carries none: a full-screen black image on its own canvas,
/// faded through its alpha.
class DummyOverlayPanel final : public IOverlayPanel {
public:
    /// A panel drawn on the given canvas.
    explicit DummyOverlayPanel(Engine::Canvas& canvas);

    /// Adds the "Overlay Image" child: stretched over the canvas, transparent black, catching touches.
    void Initialise() override;
    /// Stops the running fade.
    void Clear() override;
    /// Fades the image's alpha to 1.
    void Show(float duration, SimpleCallback onCompleted) override;
    /// Fades the image's alpha to 0.
    void Hide(float duration, SimpleCallback onCompleted) override;
    /// Turns the canvas on or off.
    void SetState(bool state) override;

    /// The panel's canvas, or null once it is gone.
    Engine::Canvas* Canvas() const { return canvas.Get(); }
    /// The full-screen image, once initialised.
    Engine::Image* Image() const { return image.Get(); }

private:
    void Fade(float alpha, float duration, SimpleCallback onCompleted);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

} // namespace Velora
