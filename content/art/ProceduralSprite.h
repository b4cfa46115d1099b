#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string_view>

namespace Velora::Tidewatch::Content {

/// A sprite the renderer draws from its library of procedural pictures under this name (the name is also
/// the sprite's own). It is square, so an image that keeps its sprite's aspect shows it undistorted.
std::shared_ptr<const Engine::Sprite> ProceduralSprite(std::string_view id);

} // namespace Velora::Tidewatch::Content
