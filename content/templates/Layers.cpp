/*
 * Gives the engine's layer table names for the game's three own layers; TOUCH keeps its built-in
 * one.
 */
#include "content/templates/Layers.h"

#include "engine/physics/LayerMask.h"

namespace Velora::Tidewatch::Content::Layers {

void RegisterNames() {
    Engine::LayerMask::SetLayerName(BOAT, "Boat");
    Engine::LayerMask::SetLayerName(START_POINT, "StartPoint");
    Engine::LayerMask::SetLayerName(PREVIEW, "Preview");
}

} // namespace Velora::Tidewatch::Content::Layers
