/*
 * Checks that CharacterSavableItem hands its waiting share to a component on the same object that
 * implements IWaitingTimerPreview. The fixture opens a scene on a headless runtime, the tests
 * advance it tick by tick, and PreviewingSwimmer records the shares it is given.
 */
#include "game/levels/CharacterSavableItem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <vector>

namespace Velora {
namespace {

class PreviewingSwimmer : public Engine::Component, public IWaitingTimerPreview {
public:
    void InitTimerForLevelEditor(float waitingPercentage) override { shown.push_back(waitingPercentage); }
    std::vector<float> shown;
};

class CharacterSavableItemTest : public ::testing::Test {
protected:
    CharacterSavableItemTest() {
        runtime.Scenes().AddToBuild({"Test", {}, 0});
        runtime.Scenes().OpenFirstScene();
    }
    Engine::HeadlessPlatform platform;
    // Must stay below the platform: members are built in declaration order, and the runtime is
    // built from it.
    Engine::Runtime runtime{platform};
};

TEST_F(CharacterSavableItemTest, RingPreviewsTheShareOnTheFirstFrameAndOnEveryChange) {
    Engine::SceneObject& object = runtime.Scenes().ActiveScene().CreateObject("Swimmer");
    auto& swimmer = object.AddComponent<PreviewingSwimmer>();
    auto& savable = object.AddComponent<CharacterSavableItem>();
    EXPECT_EQ(savable.Item(), Item::Character);
    runtime.Tick(1.0f / 60.0f);
    runtime.Tick(1.0f / 60.0f);
    // Two ticks leave one entry, so an unchanged share is not sent again. The 1.0 is the share a
    // default-built item starts with.
    EXPECT_EQ(swimmer.shown, std::vector<float>{1.0f});
    savable.SetWaitingPercentage(0.25f);
    runtime.Tick(1.0f / 60.0f);
    runtime.Tick(1.0f / 60.0f);
    savable.SetWaitingPercentage(0.75f);
    runtime.Tick(1.0f / 60.0f);
    EXPECT_EQ(swimmer.shown, (std::vector<float>{1.0f, 0.25f, 0.75f}));
}

TEST_F(CharacterSavableItemTest, WithoutASwimmerNothingIsShown) {
    Engine::SceneObject& object = runtime.Scenes().ActiveScene().CreateObject("Marker");
    object.AddComponent<CharacterSavableItem>(0.5f);
    // The tick has to cope with an object that has no preview component.
    runtime.Tick(1.0f / 60.0f);
    EXPECT_EQ(object.GetComponent<CharacterSavableItem>()->WaitingPercentage(), 0.5f);
}

} // namespace
} // namespace Velora
