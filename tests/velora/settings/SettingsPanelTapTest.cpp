#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UIWorld.h"
#include "velora/settings/SettingsLinkButton.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/settings/SettingsPositionAnimation.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Velora::SettingsLinkButton;
using Velora::SettingsPanel;

constexpr float SIZE = 200.0f;

// The corner panel on a 1080 x 1920 canvas, driven by taps on the screen: the gear at the top right, a
// column of link buttons below it of which the middle one is inactive.
class SettingsPanelTapTest : public ::testing::Test {
protected:
    SettingsPanelTapTest() {
        world.Create("Tween").AddComponent<Velora::Tween>();
        Velora::Tween::Initialise(300, 30, 0, false);
        Engine::Canvas& canvas = world.MakeCanvas("Canvas");
        Engine::RectTransform& root = world.MakeRect("Settings", canvas, {800.0f, 1600.0f}, {SIZE, SIZE});
        Engine::SceneObject& object = root.GetSceneObject();
        object.SetActive(false);
        auto& animation = object.AddComponent<Velora::SettingsPositionAnimation>();
        animation.elementDelay = 0.05f;
        animation.elementMovementDuration = 0.1f;
        panel = &object.AddComponent<SettingsPanel>();
        panel->settingsAnimation = animation;
        panel->yPanelPosition = -SIZE;
        panel->elementSpace = SIZE;

        Engine::Image& gear = world.MakeImage("Gear", root, {0.0f, 0.0f}, {SIZE, SIZE});
        gear.GetSceneObject().AddComponent<Engine::Button>().onClick.Add([this] { panel->SettingsButton(); });

        const char* const addresses[] = {"https://example.org/privacy", "https://example.org/hidden",
                                         "https://example.org/terms"};
        for (int i = 0; i < 3; ++i) {
            Engine::Image& image =
                world.MakeImage("Link " + std::to_string(i), root, {0.0f, 0.0f}, {SIZE, SIZE});
            image.GetSceneObject().AddComponent<Engine::Button>();
            auto& link = image.GetSceneObject().AddComponent<SettingsLinkButton>();
            link.url = addresses[i];
            link.isActive = i != 1;
            panel->settingsButtonsInfo.push_back({link});
        }
        object.SetActive(true);
        world.Tick();
    }

    // The centre of the n-th place of the column below the gear, in screen pixels.
    static glm::vec2 Place(int n) { return {900.0f, 1700.0f - SIZE * static_cast<float>(n)}; }
    void Seconds(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f)); }

    // No sound set here: the button sound only logs that its clip is missing.
    Engine::LogCapture logs;
    TestSupport::UIWorld world;
    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTapTest, TapsOnTheGearAndOnTheUnfoldedColumnReachTheirButtons) {
    world.Tap(Place(1));
    EXPECT_TRUE(world.platform.OpenedAddresses().empty()) << "folded: nothing under the finger";

    world.Tap(Place(0));
    Seconds(1.0f);
    ASSERT_TRUE(panel->IsActiveSettingsButton());
    world.Tap(Place(1));
    world.Tap(Place(2));
    EXPECT_EQ(world.platform.OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));

    world.Tap(Place(0));
    Seconds(1.0f);
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    world.Tap(Place(1));
    EXPECT_EQ(world.platform.OpenedAddresses().size(), 2u) << "folded again";
}

} // namespace
