/*
 * Makes a new 128 by 128 sprite on each call, whose name and proceduralId both hold the given id.
 */
#include "content/art/ProceduralSprite.h"

#include <string>

namespace Velora::Tidewatch::Content {

std::shared_ptr<const Engine::Sprite> ProceduralSprite(std::string_view id) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::string(id);
    sprite->size = glm::ivec2(128, 128);
    sprite->proceduralId = sprite->name;
    return sprite;
}

} // namespace Velora::Tidewatch::Content
