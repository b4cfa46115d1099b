#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "velora/audio/AudioSettings.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Velora {

/// What a floating cloud case is registered from: its name, the flying element, the radius of the
/// spread and the two sounds.
class FloatingCloudSettings {
public:
    /// The spread radius of every cloud.
    static constexpr float DEFAULT_RADIUS = 200.0f;

    /// A case flying instances of the given template.
    FloatingCloudSettings(std::string name, Engine::Template elementTemplate);
    /// A case flying an interface element that shows the sprite at the given size, tinted by the colour.
    FloatingCloudSettings(std::string name, std::shared_ptr<const Engine::Sprite> sprite, glm::vec2 size,
                          const Engine::Color& color = Engine::Color(1.0f));

    /// Sets both sounds; either may be none.
    void SetAudio(AudioClipRef appearAudioClip, AudioClipRef collectAudioClip);
    /// Sets the spread radius.
    void SetRadius(float cloudRadius);

    /// The case's name; its hash is the key that spawns it.
    const std::string& Name() const { return name; }
    /// The spread radius.
    float CloudRadius() const { return cloudRadius; }
    /// The template of one flying element.
    const Engine::Template& ElementTemplate() const { return elementTemplate; }
    /// The sprite the element was made from, or none.
    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return sprite; }
    /// Played when a cloud starts.
    const AudioClipRef& AppearAudioClip() const { return appearAudioClip; }
    /// Played as each element arrives.
    const AudioClipRef& CollectAudioClip() const { return collectAudioClip; }

private:
    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    Engine::Template elementTemplate;
    std::shared_ptr<const Engine::Sprite> sprite;
    AudioClipRef appearAudioClip;
    AudioClipRef collectAudioClip;
};

} // namespace Velora
