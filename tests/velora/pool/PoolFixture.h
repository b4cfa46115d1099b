#pragma once

#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/velora/pool/Marker.h"
#include "velora/pool/PoolManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::PoolTesting {

/// A headless runtime with one open scene; the pool manager is added by the tests that want one.
class PoolFixture : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    Engine::Scene& ActiveScene() { return runtime.Scenes().ActiveScene(); }
    PoolManager& AddManager(const std::vector<PoolSettings>& authored = {}) {
        return ActiveScene().CreateObject("Pool Manager").AddComponent<PoolManager>(authored);
    }
    /// Ends the frame, so destruction takes effect.
    void EndFrame() { runtime.Tick(1.0f / 60.0f); }
};

} // namespace Velora::PoolTesting
