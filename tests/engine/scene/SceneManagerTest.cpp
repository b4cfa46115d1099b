/*
 * Checks how scenes replace one another at run time, against a runtime on a headless platform. The
 * fixture registers two scenes, Loading at build index 0 and Game at index 1, and opens the first.
 * A load only queues the change; the frame ticks carry it out, so the tests tick before they look
 * at the result.
 */
#include "engine/scene/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() : runtime(platform) {
        runtime.Scenes().AddToBuild(
            {"Loading", [](Engine::Scene& s) { s.CreateObject("Initialiser"); }, 0.0f});
        runtime.Scenes().AddToBuild({"Game", [](Engine::Scene& s) { s.CreateObject("Controller"); }, 0.3f});
        runtime.Scenes().OpenFirstScene();
    }
    // Declared before runtime, which is constructed from it and must be destroyed first.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime;
};

TEST_F(SceneManagerTest, PersistentObjectSurvivesASceneChangeWhileTheRestGoes) {
    Engine::Scene& loading = runtime.Scenes().ActiveScene();
    Engine::SceneObject* initialiser = loading.Find("Initialiser");
    ASSERT_NE(initialiser, nullptr);
    auto& child = loading.CreateObject("Screen", &initialiser->GetTransform());
    auto& doomed = loading.CreateObject("Doomed");
    runtime.Scenes().DontDestroyOnLoad(*initialiser);
    // Refs are taken while the objects live, because they turn false on destruction, whereas the
    // plain reference to doomed would dangle after the tick. The child is never marked itself; it
    // survives through its parent.
    Engine::Ref<Engine::SceneObject> keep(*initialiser), keepChild(child), gone(doomed);

    runtime.Scenes().LoadScene(1);
    EXPECT_TRUE(gone) << "loading waits for the next frame";
    runtime.Tick(1.0f / 60.0f);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Game");
    EXPECT_TRUE(keep);
    EXPECT_TRUE(keepChild);
    EXPECT_FALSE(gone);
    EXPECT_EQ(&keep->GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_NE(runtime.Scenes().ActiveScene().Find("Controller"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadReportsProgressAndHoldsActivation) {
    auto op = runtime.Scenes().LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->SetAllowSceneActivation(false);
    int completions = 0;
    op->completed.Add([&] { completions++; });
    float last = 0.0f;
    for (int i = 0; i < 60; ++i) {
        runtime.Tick(0.05f);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    // Sixty ticks of 0.05 s make 3 s, yet progress stops at 0.9 while activation is refused; the
    // last tenth comes with activation.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Loading");
    op->SetAllowSceneActivation(true);
    runtime.Tick(0.05f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Game");
    EXPECT_FLOAT_EQ(Engine::Time::TimeSinceLevelLoad(), 0.0f);
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsRefused) {
    EXPECT_EQ(runtime.Scenes().LoadSceneAsync(5), nullptr);
    EXPECT_EQ(runtime.Scenes().LoadSceneAsync(-1), nullptr);
}

} // namespace
