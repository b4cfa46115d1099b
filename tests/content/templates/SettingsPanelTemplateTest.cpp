/*
 * Builds the settings panel from its template on a canvas, opens it with a tap and checks the
 * column of buttons that unfolds. The panel's root is itself the button to tap, and the entries
 * are read by position: sound, vibration, colour-blind palette, privacy link, terms link. A tween
 * runner is created and initialised before the panel is made, and frames are run after the tap so
 * the unfolding can finish. Taps then go through the world's pointer input, and their effect is
 * read from the icons, the stored settings or the addresses the platform was asked to open.
 */
#include "content/templates/SettingsPanelTemplate.h"
#include "content/art/IconSprites.h"
#include "content/settings/GameAdsSettings.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIWorld.h"
#include "velora/ads/AdsSettings.h"
#include "velora/audio/AudioController.h"
#include "velora/settings/ColourBlindPalette.h"
#include "velora/settings/SettingsColourBlindToggleButton.h"
#include "velora/settings/SettingsLinkButton.h"
#include "velora/settings/SettingsPanel.h"
#include "velora/settings/SettingsSoundToggleButton.h"
#include "velora/settings/SettingsVibrationToggleButton.h"
#include "velora/tween/Tween.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {
namespace {

TEST(SettingsPanelTemplate, UnfoldsItsSwitchesAndTheShippedLinksUnderTheSettingsButtonAndOpensThemOnATap) {
    Engine::LogCapture logs;
    TestSupport::UIWorld world;
    world.Create("Tween").AddComponent<Tween>();
    Tween::Initialise(300, 30, 0, false);
    Engine::Canvas& canvas = world.MakeCanvas("Canvas");
    Engine::SceneObject& root = world.GetScene().Instantiate(SettingsPanelTemplate(), &canvas.GetTransform());
    world.Tick();

    SettingsPanel& panel = *root.GetComponent<SettingsPanel>();
    const std::vector<SettingsButtonInfo>& entries = panel.SettingsButtonsInfo();
    // The entries are indexed from here on, so a wrong count has to end the test at once.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_NE(dynamic_cast<SettingsSoundToggleButton*>(entries[0].SettingsButton()), nullptr);
    EXPECT_NE(dynamic_cast<SettingsVibrationToggleButton*>(entries[1].SettingsButton()), nullptr);
    EXPECT_NE(dynamic_cast<SettingsColourBlindToggleButton*>(entries[2].SettingsButton()), nullptr);
    auto* privacy = dynamic_cast<SettingsLinkButton*>(entries[3].SettingsButton());
    auto* terms = dynamic_cast<SettingsLinkButton*>(entries[4].SettingsButton());
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(terms, nullptr);
    const auto shipped = GameAdsSettings();
    EXPECT_EQ(privacy->url, shipped->privacyLink);
    EXPECT_EQ(terms->url, shipped->termsOfUseLink);

    const Engine::Rect gear = root.GetComponent<Engine::RectTransform>()->WorldRect();
    world.Tap(gear.Center());
    world.Frames(60);
    ASSERT_TRUE(panel.IsActiveSettingsButton());
    // World y grows upwards, so the column runs towards smaller y. Despite its name this holds the
    // lower edge of the element above, first that of the settings button and then that of each
    // entry in turn.
    float lastTop = gear.min.y;
    for (const SettingsButtonInfo& entry : entries) {
        SettingsButtonBase* button = entry.SettingsButton();
        ASSERT_TRUE(button->GetSceneObject().ActiveSelf());
        const Engine::Rect place = button->RectTransform()->WorldRect();
        EXPECT_GE(place.size.x, 130.0f) << "at least 48 dp";
        // The top of each button may pass the lower edge above it by less than half a unit, which
        // absorbs rounding in the layout.
        EXPECT_LT(place.Max().y, lastTop + 0.5f) << "each below the one before";
        EXPECT_FLOAT_EQ(place.min.x, gear.min.x);
        lastTop = place.min.y;
    }
    world.Tap(privacy->RectTransform()->WorldRect().Center());
    world.Tap(terms->RectTransform()->WorldRect().Center());
    // The platform records the addresses in the order of the taps, so this also proves that
    // neither link opened the other's page.
    EXPECT_EQ(world.platform.OpenedAddresses(),
              (std::vector<std::string>{shipped->privacyLink, shipped->termsOfUseLink}));
}

// The column's buttons draw icons: the switches the stored state and its change on a tap, the links one
// icon told apart by its caption.
TEST(SettingsPanelTemplate, ItsButtonsShowTheirIconsAndTheSwitchesTheStoredState) {
    TestSupport::UIWorld world;
    world.Create("Tween").AddComponent<Tween>();
    Tween::Initialise(300, 30, 0, false);
    // The settings are stored before the panel exists, so its buttons have to take their first
    // icons from them. Sound is off and vibration on, so a button reading the other's setting
    // would show the wrong state.
    AudioController::SetVolume(0.0f);
    AudioController::SetVibrationState(true);
    ColourBlindPalette::SetOn(false);
    Engine::Canvas& canvas = world.MakeCanvas("Canvas");
    Engine::SceneObject& root = world.GetScene().Instantiate(SettingsPanelTemplate(), &canvas.GetTransform());
    world.Tick();
    SettingsPanel& panel = *root.GetComponent<SettingsPanel>();
    world.Tap(root.GetComponent<Engine::RectTransform>()->WorldRect().Center());
    world.Frames(60);

    // Only direct children are searched for the one named "Icon". Without such a child the result
    // is an empty string, which fails the comparison instead of crashing the test.
    const auto icon = [](const SettingsButtonBase& button) {
        for (Engine::Transform* child : button.GetTransform().Children())
            if (child->GetSceneObject().Name() == "Icon")
                return child->GetSceneObject().GetComponent<Engine::Image>()->GetSprite()->name;
        return std::string();
    };
    const auto caption = [](const SettingsButtonBase& button) {
        // Text is searched at any depth below the button, and a button without any gives an empty
        // caption.
        const Engine::Text* text = button.GetSceneObject().GetComponentInChildren<Engine::Text>();
        return text != nullptr ? text->GetText() : std::string();
    };
    const std::vector<SettingsButtonInfo>& entries = panel.SettingsButtonsInfo();
    ASSERT_EQ(entries.size(), 5u);
    SettingsButtonBase& sound = *entries[0].SettingsButton();
    SettingsButtonBase& palette = *entries[2].SettingsButton();
    EXPECT_EQ(icon(sound), IconSprites::SOUND_OFF) << "sound stored off";
    EXPECT_EQ(icon(*entries[1].SettingsButton()), IconSprites::VIBRATION_ON) << "vibration stored on";
    EXPECT_EQ(icon(palette), IconSprites::PALETTE_DEFAULT) << "palette stored off";
    EXPECT_EQ(icon(*entries[3].SettingsButton()), IconSprites::LINK);
    EXPECT_EQ(icon(*entries[4].SettingsButton()), IconSprites::LINK);
    EXPECT_EQ(caption(*entries[3].SettingsButton()), "Privacy");
    EXPECT_EQ(caption(*entries[4].SettingsButton()), "Terms");

    // Sound was stored as volume 0, so one tap has to change both the icon and the volume, which
    // goes to the full 1.0.
    world.Tap(sound.RectTransform()->WorldRect().Center());
    EXPECT_EQ(icon(sound), IconSprites::SOUND_ON);
    EXPECT_EQ(AudioController::GetVolume(), 1.0f);
    world.Tap(palette.RectTransform()->WorldRect().Center());
    EXPECT_EQ(icon(palette), IconSprites::PALETTE_SAFE);
    EXPECT_TRUE(ColourBlindPalette::IsOn());
    // The palette was switched on through the button, so it is put back to the default for
    // whatever runs next.
    ColourBlindPalette::SetOn(false);
}

} // namespace
} // namespace Velora::Tidewatch::Content
