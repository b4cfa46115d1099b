/*
 * Colours the line when enabled, then follows palette changes until disabled.
 */
#include "content/templates/RouteDashColour.h"

#include "content/art/SeaColours.h"
#include "engine/render/LineRenderer.h"
#include "velora/settings/ColourBlindPalette.h"

namespace Velora::Tidewatch::Content {

namespace {
void Apply(Engine::LineRenderer* line, bool colourBlindSafe) {
    if (line == nullptr)
        return;
    const Engine::Color dash = SeaColours::RouteDash(colourBlindSafe);
    line->SetColors(dash, dash);
}
} // namespace

void RouteDashColour::OnEnable() {
    Apply(line.Get(), ColourBlindPalette::IsOn());
    // The handler captures a copy of the reference, not the component, and Apply skips a line that
    // is gone. Its id is kept so that OnDisable can remove it.
    watchHandler = ColourBlindPalette::OnChanged.Add([ref = line](bool on) { Apply(ref.Get(), on); });
}

void RouteDashColour::OnDisable() {
    ColourBlindPalette::OnChanged.Remove(watchHandler);
    watchHandler = 0;
}

} // namespace Velora::Tidewatch::Content
