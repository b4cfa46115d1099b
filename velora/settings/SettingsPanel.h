#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/settings/SettingsButtonInfo.h"
#include "velora/ui/UIScaleAnimation.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace Velora {

class SettingsAnimation;

/// A corner menu: the settings button unfolds a column of small buttons one after another and folds it
/// on the next tap; buttons that report themselves inactive take no place in it. The whole panel pops in
/// and out as a unit through ShowPanel and HidePanel.
class SettingsPanel : public Engine::Component {
public:
    using SettingsButtonInfo = Velora::SettingsButtonInfo;

    /// How the column comes into view.
    Engine::Ref<SettingsAnimation> settingsAnimation;
    /// The panel's root, popped in and out as a whole.
    UIScaleAnimation mainRect;
    /// Anchored position of the first button of the column.
    float xPanelPosition = 0.0f;
    float yPanelPosition = 0.0f;
    /// Vertical distance between consecutive shown buttons; the column grows downwards.
    float elementSpace = 120.0f;
    /// The buttons in column order.
    std::vector<SettingsButtonInfo> settingsButtonsInfo;

    /// The panel in use, or null.
    static SettingsPanel* Instance();
    /// The root of the panel in use, or null without one.
    static UIScaleAnimation* MainRect();
    /// The panel as a whole is shown (independent of the column).
    static bool IsPanelActive();

    const std::vector<SettingsButtonInfo>& SettingsButtonsInfo() const { return settingsButtonsInfo; }
    /// Each button's place in the column; (0, 0) for an empty entry or an inactive button.
    const std::vector<glm::vec2>& ButtonPositions() const { return buttonPositions; }
    /// The column is unfolded.
    bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    /// A column animation is running.
    bool IsAnimationActive() const { return isAnimationActive; }

    /// Places the active buttons of the list from (xPanelPosition, yPanelPosition) downwards.
    void InitPositions();
    /// The settings button's click: unfolds or folds the column; ignored while the column animates.
    void SettingsButton();
    /// Unfolds the column.
    void Show();
    /// Folds the column; immediately, every button is deactivated at once. Replaces a running unfolding.
    void Hide(bool immediately);

    /// Pops the panel in, unless it is shown.
    static void ShowPanel(bool immediately);
    /// Folds the column and pops the panel out, if it is shown.
    static void HidePanel(bool immediately);

protected:
    void OnCreated() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Run(Engine::Routine routine);
    void StopAnimation();
    // The end of the routine started next: clears the running mark unless it was replaced meanwhile.
    std::function<void()> AnimationEnd();

    bool isActiveSettingsButton = false;
    bool isAnimationActive = false;
    std::vector<glm::vec2> buttonPositions;
    Engine::RoutineId animationRoutine = 0;
    // Tells a finished routine's callback from that of one stopped and replaced since.
    uint64_t animationGeneration = 0;
};

} // namespace Velora
