#pragma once

#include "content/art/BoatSkin.h"
#include "engine/math/MathUtils.h"
#include "engine/scene/Template.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Engine {
struct RenderTexture;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Where the store's 3D preview rig stands: far below the sea, where the game's camera never looks.
inline const glm::vec3 STORE_PREVIEW_POSITION{0.0f, -500.0f, 0.0f};
/// Canvas units of one grid item.
inline constexpr float STORE_ITEM_SIZE = 280.0f;

/// The skin's boat model alone, on the preview layer, for the store's preview and grid pictures.
Engine::Template BoatPreviewTemplate(const BoatSkin& skin);
/// The store's 3D preview rig: a stand with a turning model parent, lit and seen by a camera of its own.
Engine::Template SkinPreviewRigTemplate();
/// One grid item of the store: picture, selection outline and price pill.
Engine::Template StoreItemTemplate();
/// One tab button of the store.
Engine::Template StoreTabTemplate();
/// A camera and the skin's boat, side by side with the other skins' far below the sea, drawing the
/// skin's grid picture into texture.
Engine::Template SkinIconTemplate(const BoatSkin& skin, int index,
                                  std::shared_ptr<Engine::RenderTexture> texture);

} // namespace Velora::Tidewatch::Content
