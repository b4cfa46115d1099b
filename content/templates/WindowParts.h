#pragma once

#include "engine/math/MathUtils.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// Building blocks of the screen-space windows. Positions and sizes are canvas units of the 1080 x 1920
/// portrait reference, positions measured from the anchor.
namespace WindowParts {
/// Makes root a screen canvas drawn at the sorting order, scaled so the portrait reference always fits,
/// and catching touches on its graphics.
Engine::Canvas& ScreenCanvas(Engine::SceneObject& root, int sortingOrder);
/// A new interface child of parent.
Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name);
/// Fills the parent's rectangle.
Engine::RectTransform& Stretch(Engine::SceneObject& object);
/// Centred on a point of the parent (anchor 0 to 1 on each axis) moved by position, of the given size.
Engine::RectTransform& Place(Engine::SceneObject& object, glm::vec2 anchor, glm::vec2 position,
                             glm::vec2 size);
/// A child image showing one of the renderer's procedural pictures, not catching touches.
Engine::Image& Shape(Engine::SceneObject& parent, std::string name, std::string_view picture,
                     const Engine::Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A child text centred in its rectangle, not catching touches.
Engine::Text& Label(Engine::SceneObject& parent, std::string name, std::string text, float fontSize,
                    const Engine::Color& color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A child panel with corners of the given radius: a touch-catching holder (its image is clear) over
/// opaque pieces that follow its size. Its children draw over the pieces.
Engine::SceneObject& RoundedPanel(Engine::SceneObject& parent, std::string name, const Engine::Color& color,
                                  float cornerRadius, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
} // namespace WindowParts

} // namespace Velora::Tidewatch::Content
