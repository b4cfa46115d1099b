/*
 * Picks the side the canvas scales with, once on enabling and again on each update, so a resized
 * window needs no event.
 */
#include "content/templates/PortraitCanvasFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Velora::Tidewatch::Content {

void PortraitCanvasFit::OnEnable() {
    Fit();
}

void PortraitCanvasFit::Update() {
    Fit();
}

void PortraitCanvasFit::Fit() {
    Engine::CanvasScaler* scaler = GetSceneObject().GetComponent<Engine::CanvasScaler>();
    const glm::vec2 screen = Engine::Canvas::ScreenSize();
    if (scaler == nullptr || screen.y <= 0.0f)
        return;
    // A 1200 x 1920 screen (0.625) matches height; 1080 x 1920 is exactly 0.5625 and matches
    // width.
    scaler->SetMatchWidthOrHeight(screen.x / screen.y > PORTRAIT_ASPECT ? 1.0f : 0.0f);
}

} // namespace Velora::Tidewatch::Content
