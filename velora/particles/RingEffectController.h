#pragma once

#include "engine/render/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "velora/tween/Ease.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Velora {

class Pool;
class RingEffectCase;

/// Spawns expanding rings from a private pool; the controller created last is the one in use.
class RingEffectController : public Engine::Component {
public:
    RingEffectController(Engine::Template ringEffectTemplate, Engine::Gradient defaultGradient);
    ~RingEffectController() override;

    /// The controller in use, or null.
    static RingEffectController* Instance();

    /// A ring at position growing to targetSize over time seconds, coloured by the default gradient;
    /// null when no controller is in use or no ring could be made.
    static std::shared_ptr<RingEffectCase> SpawnEffect(const glm::vec3& position, float targetSize,
                                                       float time, Ease::Type easing);
    static std::shared_ptr<RingEffectCase> SpawnEffect(const glm::vec3& position,
                                                       const Engine::Gradient& gradient, float targetSize,
                                                       float time, Ease::Type easing);

    Pool* RingEffectPool() const { return ringEffectPool.get(); }

protected:
    void OnCreated() override;

private:
    Engine::Template ringEffectTemplate;
    Engine::Gradient defaultGradient;
    std::unique_ptr<Pool> ringEffectPool;
};

} // namespace Velora
