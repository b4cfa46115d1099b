#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace TestSupport {

/// A headless runtime with one open scene, ticked at 60 frames a second.
class RenderFixture : public ::testing::Test, protected TestSupport::HeadlessWorld {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    Engine::SceneObject& Create(std::string name = "Object") {
        return runtime.Scenes().ActiveScene().CreateObject(std::move(name));
    }
    void Tick(int frames = 1) { runtime.Run(frames, FRAME); }
};

} // namespace TestSupport
