/*
 * Drives a settings panel through its unfolding and folding and checks which link buttons are
 * shown, where they stand and when the panel accepts the next tap. Build makes a panel with one of
 * three animations and a column of entries, and Settle steps frames until the animation is over.
 * The tests reach the buttons through the shared list that Build fills, so a test that builds
 * several panels has to clear that list first. Taps are simulated by calling SettingsButton or
 * raising onClick directly, without any screen input.
 */
#include "velora/settings/SettingsPanel.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/velora/ui/UIFixture.h"
#include "velora/settings/SettingsFadeAnimation.h"
#include "velora/settings/SettingsLinkButton.h"
#include "velora/settings/SettingsPositionAnimation.h"
#include "velora/settings/SettingsScaleAnimation.h"
#include "velora/tween/Tween.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Velora::SettingsAnimation;
using Velora::SettingsLinkButton;
using Velora::SettingsPanel;

// The animation component that Build adds to the panel. The number of the value appears in failure
// messages.
enum class Kind { Position, Scale, Fade };
// What stands at one index of the column: a button that takes a place, a button switched off
// through isActive, or an info without a button reference.
enum class Entry { Active, Inactive, Missing };

constexpr float FRAME = 1.0f / 60.0f;
constexpr float X = 40.0f;

// Builds panels and keeps pointers to their buttons. Expected values in the tests rely on the 120
// spacing and on X, both set in Build.
class SettingsPanelTest : public TestSupport::UIFixture {
protected:
    // A panel in the top corner with one link button per entry, column from (X, 0) downwards by 120.
    SettingsPanel& Build(Kind kind, const std::vector<Entry>& entries, float elementDelay = 0.1f,
                         float duration = 0.2f) {
        // The root stays inactive while its components, fields and children are put together.
        // Switching it on at the end lets the panel start with a complete button list; activating
        // it earlier would have it start with missing settings.
        Engine::SceneObject& root = CreateInactive("Settings");
        Engine::RectTransform::Of(root);
        SettingsAnimation* animation = nullptr;
        switch (kind) {
        case Kind::Position: {
            auto& a = root.AddComponent<Velora::SettingsPositionAnimation>();
            a.elementDelay = elementDelay;
            a.elementMovementDuration = duration;
            animation = &a;
            break;
        }
        case Kind::Scale: {
            auto& a = root.AddComponent<Velora::SettingsScaleAnimation>();
            a.elementDelay = elementDelay;
            a.elementMovementDuration = duration;
            animation = &a;
            break;
        }
        case Kind::Fade: {
            auto& a = root.AddComponent<Velora::SettingsFadeAnimation>();
            a.elementDelay = elementDelay;
            a.elementFadeDuration = duration;
            animation = &a;
            break;
        }
        }
        // The animation was added before the panel, so the reference can be assigned straight
        // away.
        auto& panel = root.AddComponent<SettingsPanel>();
        panel.settingsAnimation = animation;
        panel.mainRect.SetRectTransform(Engine::RectTransform::Of(root));
        panel.xPanelPosition = X;
        panel.yPanelPosition = 0.0f;
        panel.elementSpace = 120.0f;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == Entry::Missing) {
                panel.settingsButtonsInfo.push_back({});
                // A null keeps the list aligned with the entries, so buttons[i] and entries[i]
                // speak of the same place.
                buttons.push_back(nullptr);
                continue;
            }
            Engine::SceneObject& object = Create("Button " + std::to_string(i), &root);
            Engine::RectTransform::Of(object);
            object.AddComponent<Engine::Button>();
            auto& button = object.AddComponent<SettingsLinkButton>();
            button.isActive = entries[i] == Entry::Active;
            button.url = "https://example.org/" + std::to_string(i);
            panel.settingsButtonsInfo.push_back({button});
            buttons.push_back(&button);
        }
        root.SetActive(true);
        return panel;
    }

    // Frames until the column has stopped animating; false if it has not within five seconds.
    bool Settle(const SettingsPanel& panel) {
        // The limit of 300 frames at 1/60 s gives the five seconds and keeps a stuck animation
        // from hanging the test run.
        for (int i = 0; i < 300 && panel.IsAnimationActive(); ++i)
            Frames(1, FRAME);
        // Asks the panel again instead of looking at the counter, so an animation that ends on the
        // very last frame still counts as settled.
        return !panel.IsAnimationActive();
    }

    // Reads the object's own active flag, not that of its parents. A null pointer counts as not
    // shown, so a missing entry passes the folded checks without a special case.
    static bool Shown(const SettingsLinkButton* button) {
        return button != nullptr && button->GetSceneObject().ActiveSelf();
    }

    // Build appends and does not clear. The pointers do not own the buttons: one whose object has
    // been destroyed must not be read again.
    std::vector<SettingsLinkButton*> buttons;
};

// The count covers the whole capture so far, so a caller that wants the messages of one panel has
// to subtract an earlier count.
size_t MissingLogs(const Engine::LogCapture& logs) {
    return logs.Count("[Settings Panel]: Button reference is missing!");
}

// One expected position per entry, in the same order. An entry that takes no place in the column
// is expected at (0, 0).
struct ColumnCase {
    std::string name;
    std::vector<Entry> entries;
    std::vector<glm::vec2> positions;
};

// Inactive and missing entries leave no gap. With Missing, Active, Inactive, Active the first
// active button gets (40, 0) and the second (40, -120), although their indices are 1 and 3.
TEST_F(SettingsPanelTest, TheColumnPlacesOnlyActiveButtonsAndEveryKindUnfoldsAndFoldsThem) {
    const ColumnCase cases[] = {
        {"second inactive", {Entry::Active, Entry::Inactive, Entry::Active}, {{X, 0}, {0, 0}, {X, -120}}},
        {"second missing", {Entry::Active, Entry::Missing, Entry::Active}, {{X, 0}, {0, 0}, {X, -120}}},
        {"first missing",
         {Entry::Missing, Entry::Active, Entry::Inactive, Entry::Active},
         {{0, 0}, {X, 0}, {0, 0}, {X, -120}}},
    };
    for (const Kind kind : {Kind::Position, Kind::Scale, Kind::Fade}) {
        for (const ColumnCase& c : cases) {
            const std::string name = c.name + " / kind " + std::to_string(static_cast<int>(kind));
            buttons.clear();
            // The log capture lives through the nine builds of this test, so the messages of one
            // build are found as a difference.
            const size_t missingBefore = MissingLogs(logs);
            SettingsPanel& panel = Build(kind, c.entries);
            EXPECT_EQ(panel.ButtonPositions(), c.positions) << name;
            const size_t missing =
                static_cast<size_t>(std::count(c.entries.begin(), c.entries.end(), Entry::Missing));
            EXPECT_EQ(MissingLogs(logs) - missingBefore, missing) << name;
            for (const SettingsLinkButton* button : buttons)
                EXPECT_FALSE(Shown(button)) << name << ": folded when created";

            panel.SettingsButton();
            EXPECT_TRUE(panel.IsActiveSettingsButton()) << name;
            ASSERT_TRUE(Settle(panel)) << name;
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (buttons[i] == nullptr)
                    continue;
                EXPECT_EQ(Shown(buttons[i]), c.entries[i] == Entry::Active) << name << " button " << i;
                // A button that takes no place has to stay hidden, but where it stands and how
                // large it is does not matter.
                if (c.entries[i] != Entry::Active)
                    continue;
                Engine::SceneObject& object = buttons[i]->GetSceneObject();
                EXPECT_EQ(Engine::RectTransform::Of(object).AnchoredPosition(), c.positions[i]) << name;
                // Checked for the three kinds alike: the scale animation must end at full size and
                // the other two must leave the size alone.
                EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f) << name;
                // Not every button need have a group, so the opacity is checked where one exists.
                if (const auto* group = object.GetComponent<Engine::CanvasGroup>()) {
                    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << name;
                }
            }

            panel.SettingsButton();
            EXPECT_FALSE(panel.IsActiveSettingsButton()) << name;
            ASSERT_TRUE(Settle(panel)) << name;
            for (const SettingsLinkButton* button : buttons)
                EXPECT_FALSE(Shown(button)) << name << ": folded again";
        }
    }
}

// Three frames are 0.05 s, well inside an unfolding whose moves take 0.2 s each. The tap in that
// time must neither fold the column nor be kept for later: the column still unfolds fully, and a
// fresh tap is needed to fold it.
TEST_F(SettingsPanelTest, ATapWhileTheColumnUnfoldsIsIgnoredAndTheNextOneFoldsIt) {
    SettingsPanel& panel = Build(Kind::Position, {Entry::Active, Entry::Active, Entry::Active});
    panel.SettingsButton();
    Frames(3, FRAME);
    panel.SettingsButton();
    EXPECT_TRUE(panel.IsActiveSettingsButton());
    ASSERT_TRUE(Settle(panel));
    for (const SettingsLinkButton* button : buttons)
        EXPECT_TRUE(Shown(button));

    panel.SettingsButton();
    ASSERT_TRUE(Settle(panel));
    for (const SettingsLinkButton* button : buttons)
        EXPECT_FALSE(Shown(button));
}

// However the last tween of an unfolding stops, the column takes taps again.
TEST_F(SettingsPanelTest, AnUnfoldingThatEndsWithoutCompletingDoesNotBlockTaps) {
    struct Case {
        std::string name;
        // Interrupts the unfolding. It gets the panel and the button list, and each case uses just
        // what it needs.
        std::function<void(SettingsPanel&, std::vector<SettingsLinkButton*>&)> stop;
    };
    const Case cases[] = {
        {"tweens killed", [](SettingsPanel&, auto&) { Velora::Tween::RemoveAll(); }},
        {"last button destroyed",
         [](SettingsPanel&, auto& buttons) { Engine::Destroy(buttons.back()->GetSceneObject()); }},
        {"panel switched off and on",
         [](SettingsPanel& panel, auto&) {
             panel.GetSceneObject().SetActive(false);
             panel.GetSceneObject().SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        buttons.clear();
        // Short delays and a long tween: the 10 frames below are about 0.17 s, past the delays of
        // 0.05 s and far from the end of the 1 s tweens.
        SettingsPanel& panel = Build(Kind::Scale, {Entry::Active, Entry::Active}, 0.05f, 1.0f);
        panel.SettingsButton();
        // Both tweens have started and neither has completed.
        Frames(10, FRAME);
        ASSERT_TRUE(panel.IsAnimationActive()) << c.name;
        c.stop(panel, buttons);
        // None of the interruptions lets the tweens run to their normal end, so the panel must
        // leave its animating state in another way. The button list is not read from here on, as
        // one case has destroyed its last button.
        EXPECT_TRUE(Settle(panel)) << c.name;

        panel.SettingsButton();
        EXPECT_FALSE(panel.IsActiveSettingsButton()) << c.name << ": the tap folds the column";
    }
}

// With 0.3 s between buttons, 6 frames (0.1 s) show the first button while the second still waits.
// Hide must also cancel those waiting steps, or they would show buttons on a folded column.
TEST_F(SettingsPanelTest, AFoldDuringAnUnfoldingStopsIt) {
    for (const bool immediately : {true, false}) {
        buttons.clear();
        SettingsPanel& panel =
            Build(Kind::Position, {Entry::Active, Entry::Active, Entry::Active}, 0.3f, 0.1f);
        panel.SettingsButton();
        Frames(6, FRAME);
        ASSERT_TRUE(Shown(buttons[0]));
        ASSERT_FALSE(Shown(buttons[1]));
        panel.Hide(immediately);
        // Long after the unfolding would have reached the last button.
        Frames(90, FRAME);
        EXPECT_FALSE(panel.IsAnimationActive()) << immediately;
        EXPECT_FALSE(panel.IsActiveSettingsButton()) << immediately;
        for (const SettingsLinkButton* button : buttons)
            EXPECT_FALSE(Shown(button)) << "immediately " << immediately;
    }
}

TEST_F(SettingsPanelTest, HidingThePanelAtOnceFoldsTheColumnAndPopsTheRootOut) {
    SettingsPanel& panel = Build(Kind::Fade, {Entry::Active, Entry::Active});
    // ShowPanel and HidePanel are static and reach the panel just built through its shared
    // instance. It is shown first so that hiding it is a real change.
    SettingsPanel::ShowPanel(true);
    ASSERT_TRUE(SettingsPanel::IsPanelActive());
    panel.SettingsButton();
    ASSERT_TRUE(Settle(panel));

    SettingsPanel::HidePanel(true);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
    EXPECT_FALSE(panel.IsActiveSettingsButton());
    for (const SettingsLinkButton* button : buttons)
        EXPECT_FALSE(Shown(button));
    // The root is hidden by its scale, which must be zero right after the call, with no frame in
    // between.
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.0f);
}

TEST_F(SettingsPanelTest, ALinkButtonOpensItsWebAddressOnly) {
    Build(Kind::Position, {Entry::Active, Entry::Active});
    buttons[0]->url = "https://example.org/privacy";
    buttons[1]->url = "file:///etc/passwd";
    SettingsPanel::Instance()->SettingsButton();
    ASSERT_TRUE(Settle(*SettingsPanel::Instance()));
    // Both clicks are raised, but only the https address may arrive at the platform; the file
    // address must be dropped.
    for (SettingsLinkButton* button : buttons)
        button->GetSceneObject().GetComponent<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(test.platform.OpenedAddresses(), std::vector<std::string>{"https://example.org/privacy"});
}

} // namespace
