/*
 * Checks how the tween system is set up through its init module. The fixture opens a scene with an
 * Initialiser in it, and the tests configure a module, let it create its component there and
 * inspect the runner through the static functions of Tween. The base class's fallback name is
 * checked without a runtime.
 */
#include "velora/tween/TweenInitModule.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/PrintFields.h"
#include "velora/init/InitModule.h"
#include "velora/init/Initialiser.h"
#include "velora/tween/Ease.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>

namespace {

using Velora::Tween;
using Velora::TweenInitModule;

class StartUp : public ::testing::Test {
protected:
    StartUp() {
        // The order matters: the scene is registered first, then opened, and the Initialiser is
        // created in the scene that became active.
        runtime.Scenes().AddToBuild({"Loading", {}, 0});
        runtime.Scenes().OpenFirstScene();
        initialiser =
            &runtime.Scenes().ActiveScene().CreateObject("Initialiser").AddComponent<Velora::Initialiser>();
    }

    Engine::LogCapture logs;
    Engine::HeadlessPlatform platform;
    // Built from platform, so it must be declared after it; members are constructed in declaration
    // order and destroyed in reverse.
    Engine::Runtime runtime{platform};
    Velora::Initialiser* initialiser = nullptr;
};

TEST_F(StartUp, TheModuleIsNamedTweenAndHasTheDefaultCapacities) {
    const TweenInitModule module;
    EXPECT_EQ(module.ModuleName(), "Tween");
    EXPECT_EQ(module.tweensUpdateCount, 300);
    EXPECT_EQ(module.tweensFixedUpdateCount, 30);
    EXPECT_EQ(module.tweensLateUpdateCount, 0);
    EXPECT_FALSE(module.verboseLogging);
    EXPECT_FALSE(module.easingSettings.has_value());
}

struct CapacityCase {
    int32_t update;
    int32_t fixed;
    int32_t late;
    bool verbose;
};

void PrintTo(const CapacityCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "update", c.update, "fixed", c.fixed, "late", c.late, "verbose",
                             c.verbose);
}

class ModuleCapacities : public StartUp, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(ModuleCapacities, CreatingTheComponentAddsTheRunnerAndSizesItsTables) {
    const CapacityCase& c = GetParam();
    TweenInitModule module;
    module.tweensUpdateCount = c.update;
    module.tweensFixedUpdateCount = c.fixed;
    module.tweensLateUpdateCount = c.late;
    module.verboseLogging = c.verbose;

    module.CreateComponent(*initialiser);

    EXPECT_NE(initialiser->GetSceneObject().GetComponent<Tween>(), nullptr);
    EXPECT_EQ(Tween::UpdateTweens().size(), static_cast<size_t>(c.update));
    EXPECT_EQ(Tween::FixedTweens().size(), static_cast<size_t>(c.fixed));
    EXPECT_EQ(Tween::LateTweens().size(), static_cast<size_t>(c.late));
    EXPECT_EQ(Tween::SystemLogs(), c.verbose);

    // Table sizes alone do not show that the runner is being stepped, so a call due after one tick
    // has to arrive.
    int calls = 0;
    Tween::DelayedCall(0.25f, [&] { calls++; });
    runtime.Tick(0.25f);
    EXPECT_EQ(calls, 1);
}

// The second row uses three different sizes, so capacities passed in the wrong order would show
// up.
INSTANTIATE_TEST_SUITE_P(Capacities, ModuleCapacities,
                         ::testing::Values(CapacityCase{300, 30, 0, false}, CapacityCase{5, 6, 7, true}));

TEST_F(StartUp, TheModuleLoadsItsEasingCurves) {
    TweenInitModule module;
    module.easingSettings.emplace();
    // A flat curve at 0.5. Reading 0.5 at time 0.1 therefore shows that this curve was stored,
    // where a straight ramp from 0 to 1 would give 0.1.
    module.easingSettings->customEasingFunctions.emplace_back("half",
                                                              Engine::Curve::Linear(0.0f, 0.5f, 1.0f, 0.5f));
    module.CreateComponent(*initialiser);
    EXPECT_EQ(Velora::Ease::GetCustomEasingFunction("half")->Interpolate(0.1f), 0.5f);
    EXPECT_TRUE(logs.Entries().empty());
}

// Overrides only CreateComponent, so ModuleName falls through to InitModule.
class PlainModule final : public Velora::InitModule {
public:
    void CreateComponent(Velora::Initialiser& /*initialiser*/) override {}
};

TEST(InitModules, AModuleWithoutANameOfItsOwnIsTheDefaultModule) {
    EXPECT_EQ(PlainModule().ModuleName(), "Default Module");
}

} // namespace
