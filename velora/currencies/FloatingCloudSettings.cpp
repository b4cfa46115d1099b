/*
 * Fills in the settings of one floating cloud case, either from a ready element template or by
 * wrapping a sprite, size and colour in a template that builds an image.
 */
#include "velora/currencies/FloatingCloudSettings.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Velora {

FloatingCloudSettings::FloatingCloudSettings(std::string name, Engine::Template elementTemplate)
    : name(std::move(name)), elementTemplate(std::move(elementTemplate)) {}

FloatingCloudSettings::FloatingCloudSettings(std::string name, std::shared_ptr<const Engine::Sprite> sprite,
                                             glm::vec2 size, const Engine::Color& color)
    : name(std::move(name)), sprite(std::move(sprite)) {
    // The parameters name and sprite were moved from above, so the members are read here. The
    // builder captures its own copy of the sprite pointer, size and colour, and so doesn't depend
    // on this object's lifetime.
    elementTemplate =
        Engine::Template{this->name, [image = this->sprite, size, color](Engine::SceneObject& root) {
                             Engine::RectTransform::Of(root).SetSizeDelta(size);
                             auto& element = root.AddComponent<Engine::Image>();
                             element.SetSprite(image);
                             element.SetColor(color);
                         }};
}

void FloatingCloudSettings::SetAudio(AudioClipRef appear, AudioClipRef collect) {
    appearAudioClip = std::move(appear);
    collectAudioClip = std::move(collect);
}

void FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
}

} // namespace Velora
