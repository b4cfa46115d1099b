#pragma once

#include "engine/scene/Component.h"
#include "velora/ads/AdsManager.h"

namespace Velora {

/// Runs the ads manager's per-frame step: the drain of its main-thread queue.
class AdsManager::AdEventExecutor : public Engine::Component {
protected:
    void Update() override;
};

} // namespace Velora
