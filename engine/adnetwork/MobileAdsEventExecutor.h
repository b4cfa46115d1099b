#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// The ad network's main-thread executor: actions queued from any thread run in this component's Update
/// on the main thread, in the order queued. MobileAds places one on an object kept across scene loads.
class MobileAdsEventExecutor : public Component {
public:
    /// Queues an action for the main thread; callable from any thread.
    static void ExecuteInUpdate(std::function<void()> action);
    /// Makes sure the live runtime has an executor (main thread only; nothing happens without a runtime).
    static void Instantiate();

protected:
    void Update() override;
};

} // namespace Engine
