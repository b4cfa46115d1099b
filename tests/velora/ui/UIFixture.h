#pragma once

#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <string>

namespace TestSupport {

/// The shared headless runtime with the tween runner on its own object.
class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        test.Create("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
    }

    Engine::SceneObject& Create(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return test.Create(name, parent);
    }
    /// An object that stays inactive until the test has set its components up.
    Engine::SceneObject& CreateInactive(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = test.Create(name, parent);
        object.SetActive(false);
        return object;
    }
    void Frames(int count, float seconds) { test.Frames(count, seconds); }

    Engine::LogCapture logs;
    TestSupport::HeadlessWorld test;
};

} // namespace TestSupport
