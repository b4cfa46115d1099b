/*
 * Runs five switches, two from the menu and three from the settings, through one script in real
 * game runs. The script stores a state, restarts the game, builds the switch, taps it, restarts
 * again, and then changes the setting without touching the switch. Along the way the picture shown
 * is compared with the stored state. The data directory and the platform outlive a run, so a
 * setting reaches the next run through what the last one saved.
 */
#include "content/scenes/GameRuntime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/mainmenu/UISoundButton.h"
#include "game/ui/mainmenu/UIVibrationButton.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/audio/AudioController.h"
#include "velora/settings/ColourBlindPalette.h"
#include "velora/settings/SettingsColourBlindToggleButton.h"
#include "velora/settings/SettingsSoundToggleButton.h"
#include "velora/settings/SettingsVibrationToggleButton.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Velora::AudioController;

// ShowsOn compares pointers, so a switch has to show this very sprite and not an equal copy.
const auto ON = std::make_shared<const Engine::Sprite>(Engine::Sprite{"on", {}, {}, "on", 100.0f});
const auto OFF = std::make_shared<const Engine::Sprite>(Engine::Sprite{"off", {}, {}, "off", 100.0f});

// A switch on the game scene: the image it shows and the button that taps it.
struct Switch {
    Engine::Image* image;
    Engine::Button* button;
    bool ShowsOn() const { return image->GetSprite() == ON; }
};

// Built switched off and switched on once set up, as a template's instance is.
template <class T> Switch MenuSwitch(Engine::SceneObject& object) {
    object.SetActive(false);
    Engine::RectTransform::Of(object);
    auto& image = object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<Engine::Button>();
    auto& toggle = object.AddComponent<T>();
    toggle.buttonRef = button;
    toggle.stateImage = image;
    toggle.enabledStateSprite = ON;
    toggle.disabledStateSprite = OFF;
    object.SetActive(true);
    return {&image, &button};
}

// Keeps the order of MenuSwitch with the settings switches' own fields. They are not handed the
// button, yet the script taps it, so it has to sit on the same object.
template <class T> Switch SettingsSwitch(Engine::SceneObject& object) {
    object.SetActive(false);
    Engine::RectTransform::Of(object);
    auto& image = object.AddComponent<Engine::Image>();
    auto& button = object.AddComponent<Engine::Button>();
    auto& toggle = object.AddComponent<T>();
    toggle.imageRef = image;
    toggle.activeSprite = ON;
    toggle.disableSprite = OFF;
    object.SetActive(true);
    return {&image, &button};
}

class SwitchesTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    SwitchesTest() { Start(); }

    void Start() {
        game.emplace(platform);
        Frames(1);
    }
    // The old run must be gone before the new one starts, because its shutdown writes the prefs
    // that the new run reads.
    void Restart() {
        game.reset();
        Start();
    }
    void Frames(int count) { game->Runtime().Run(count, FRAME); }
    Engine::SceneObject& Create(const std::string& name) {
        return game->Runtime().Scenes().ActiveScene().CreateObject(name);
    }

    TestSupport::TemporaryDataDirectory dataDirectory; // outlives the runs, whose shutdown writes prefs
    Engine::HeadlessPlatform platform;
    // Declared last so that it is destroyed first, while the platform and the data directory it
    // uses still exist.
    std::optional<Velora::Tidewatch::Content::GameRuntime> game;
};

// The two functions stored and store reach the setting without the switch, so its picture is
// checked against something other than itself.
struct SwitchCase {
    std::string name;
    std::function<Switch(Engine::SceneObject&)> make;
    std::function<bool()> stored;
    std::function<void(bool)> store;
};

TEST_F(SwitchesTest, ASwitchShowsTheStoredStateFromTheStartFollowsItAndItsTapOutlivesARestart) {
    const auto sound = [] { return AudioController::IsAudioModuleEnabled(); };
    // Sound has no on-off setter here: volume 1 stands for on and volume 0 for off.
    const auto storeSound = [](bool on) { AudioController::SetVolume(on ? 1.0f : 0.0f); };
    const auto vibration = [] { return AudioController::IsVibrationEnabled(); };
    const auto storeVibration = [](bool on) { AudioController::SetVibrationState(on); };
    const auto palette = [] { return Velora::ColourBlindPalette::IsOn(); };
    const auto storePalette = [](bool on) { Velora::ColourBlindPalette::SetOn(on); };
    const SwitchCase cases[] = {
        {"menu sound", MenuSwitch<Velora::UISoundButton>, sound, storeSound},
        {"menu vibration", MenuSwitch<Velora::UIVibrationButton>, vibration, storeVibration},
        {"settings sound", SettingsSwitch<Velora::SettingsSoundToggleButton>, sound, storeSound},
        {"settings vibration", SettingsSwitch<Velora::SettingsVibrationToggleButton>, vibration,
         storeVibration},
        {"settings colour-blind palette", SettingsSwitch<Velora::SettingsColourBlindToggleButton>, palette,
         storePalette},
    };
    for (const SwitchCase& c : cases) {
        for (const bool startOn : {true, false}) {
            const std::string name = c.name + (startOn ? " from on" : " from off");
            // Storing first and restarting next means the switch is built in a run that loaded the
            // state, not in the one that set it.
            c.store(startOn);
            Restart();
            ASSERT_EQ(c.stored(), startOn) << name;
            Switch first = c.make(Create(c.name));
            // The picture must be right as soon as the object is active, or the first frame would
            // show the wrong one.
            EXPECT_EQ(first.ShowsOn(), startOn) << name << ": before any frame";
            Frames(1);
            first.button->onClick.Raise();
            EXPECT_EQ(c.stored(), !startOn) << name;
            EXPECT_EQ(first.ShowsOn(), !startOn) << name;

            // The restart destroys the objects behind first, so a new switch is built for the
            // checks after it.
            Restart();
            EXPECT_EQ(c.stored(), !startOn) << name << ": after a restart";
            Switch second = c.make(Create(c.name));
            EXPECT_EQ(second.ShowsOn(), !startOn) << name << ": after a restart";

            // The other switch of the same setting (menu and settings column are on screen together).
            c.store(startOn);
            EXPECT_EQ(second.ShowsOn(), startOn) << name << ": changed elsewhere";
            EXPECT_EQ(c.stored(), startOn) << name << ": showing it changes nothing";
            // An inactive switch may miss the change, so it has to show the current setting once
            // it is turned back on.
            second.image->GetSceneObject().SetActive(false);
            c.store(!startOn);
            second.image->GetSceneObject().SetActive(true);
            EXPECT_EQ(second.ShowsOn(), !startOn) << name << ": changed while out of view";
        }
    }
}

} // namespace
