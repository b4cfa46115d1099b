/*
 * Gives tween tests a headless world with a running tween runner, plus helpers that create objects
 * and advance time.
 */
#pragma once

#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <string>

namespace TestSupport {

/// A headless runtime with the tween runner on its own object, initialised with the default capacities.
class TweenFixture : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    TweenFixture() {
        // The runner has to exist in the active scene before Initialise sets it up.
        runner = &runtime.Scenes().ActiveScene().CreateObject("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
    }

    Engine::SceneObject& MakeObject(const std::string& name = "Target") {
        return runtime.Scenes().ActiveScene().CreateObject(name);
    }
    // A quarter second is exact in binary floating point, so four ticks add up to exactly 1 s.
    void Tick(float seconds = 0.25f) { runtime.Tick(seconds); }
    void Ticks(int count, float seconds = 0.25f) { runtime.Run(count, seconds); }

    Engine::LogCapture logs;
    Velora::Tween* runner = nullptr;
};

} // namespace TestSupport
