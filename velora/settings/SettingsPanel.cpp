/*
 * Drives two independent states: the column unfolding and folding, kept in the component, and the
 * whole panel popping in and out, kept in run state with the panel in use, so the static calls
 * need no pointer. OnCreated registers the panel, deactivates the buttons, initialises the
 * animation and then places the buttons. After that a click goes through SettingsButton to Show or
 * Hide, which stop what is running, take a new routine from the animation and start it. The
 * routine's end callback clears the running mark that makes SettingsButton ignore clicks.
 */
#include "velora/settings/SettingsPanel.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "velora/audio/AudioController.h"
#include "velora/settings/SettingsAnimation.h"

#include <utility>

namespace Velora {

namespace {
struct SettingsPanelState {
    Engine::Ref<SettingsPanel> instance;
    bool isPanelActive = false;
};

SettingsPanelState& Settings() {
    return Engine::RunState<SettingsPanelState>();
}
} // namespace

SettingsPanel* SettingsPanel::Instance() {
    return Settings().instance.Get();
}

UIScaleAnimation* SettingsPanel::MainRect() {
    SettingsPanel* panel = Instance();
    return panel != nullptr ? &panel->mainRect : nullptr;
}

bool SettingsPanel::IsPanelActive() {
    return Settings().isPanelActive;
}

void SettingsPanel::OnCreated() {
    Settings().instance = Engine::Ref<SettingsPanel>(*this);
    // Missing entries are passed over here as everywhere else.
    for (const SettingsButtonInfo& info : settingsButtonsInfo)
        if (SettingsButtonBase* button = info.SettingsButton())
            button->GetSceneObject().SetActive(false);
    if (SettingsAnimation* animation = settingsAnimation.Get())
        animation->Init(*this);
    InitPositions();
}

void SettingsPanel::OnDisable() {
    // The engine has stopped the column routine: its end will never come to clear the mark.
    if (isAnimationActive)
        StopAnimation();
}

void SettingsPanel::OnDestroy() {
    // A panel created later has already registered itself in OnCreated, so an older one going away
    // must not clear that entry.
    if (Settings().instance.Get() == this)
        Settings().instance.Reset();
}

void SettingsPanel::InitPositions() {
    buttonPositions.assign(settingsButtonsInfo.size(), glm::vec2(0.0f));
    float y = yPanelPosition;
    for (size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].SettingsButton();
        if (button == nullptr) {
            Engine::Log::Error("[Settings Panel]: Button reference is missing!");
            continue;
        }
        // The index counts empty and inactive entries too, so it fits both settingsButtonsInfo and
        // buttonPositions.
        button->Init(static_cast<int32_t>(i), *this);
        if (!button->IsActive())
            continue;
        buttonPositions[i] = glm::vec2(xPanelPosition, y);
        if (Engine::RectTransform* rect = button->RectTransform())
            rect->SetAnchoredPosition(buttonPositions[i]);
        // Only a placed button moves y on. From y = 0 with a spacing of 120 and the second of
        // three buttons inactive, the first stands at 0 and the third at -120.
        y -= elementSpace;
    }
}

void SettingsPanel::SettingsButton() {
    if (isAnimationActive)
        return;
    if (isActiveSettingsButton) {
        Hide(false);
    } else {
        Show();
        isActiveSettingsButton = true;
    }
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f, 0.0f);
}

void SettingsPanel::Run(Engine::Routine routine) {
    isAnimationActive = true;
    animationRoutine = StartRoutine(std::move(routine));
}

void SettingsPanel::StopAnimation() {
    StopRoutine(std::exchange(animationRoutine, 0));
    // Makes callbacks handed out before this point stale, so a stopped routine cannot clear the
    // mark of its successor.
    ++animationGeneration;
    isAnimationActive = false;
    if (SettingsAnimation* animation = settingsAnimation.Get())
        animation->KillElementTweens();
}

std::function<void()> SettingsPanel::AnimationEnd() {
    // Holds a Ref, not a bare pointer, because the callback may outlive the panel.
    return [self = Engine::Ref<SettingsPanel>(*this), generation = animationGeneration] {
        SettingsPanel* panel = self.Get();
        if (panel != nullptr && panel->animationGeneration == generation) {
            panel->isAnimationActive = false;
            panel->animationRoutine = 0;
        }
    };
}

void SettingsPanel::Show() {
    SettingsAnimation* animation = settingsAnimation.Get();
    if (animation == nullptr)
        return;
    StopAnimation();
    // AnimationEnd has to come after StopAnimation: it captures the current generation, and one
    // taken earlier would never match.
    Run(animation->Show(AnimationEnd()));
}

void SettingsPanel::Hide(bool immediately) {
    // A fold replaces an unfolding still under way: its routine must not go on showing buttons.
    StopAnimation();
    isActiveSettingsButton = false;
    SettingsAnimation* animation = settingsAnimation.Get();
    if (immediately || animation == nullptr) {
        // The test comes before the decrement, so i runs from the last index down to 0 and an
        // empty list is skipped without wrapping round.
        for (size_t i = settingsButtonsInfo.size(); i-- > 0;)
            if (SettingsButtonBase* button = settingsButtonsInfo[i].SettingsButton())
                button->GetSceneObject().SetActive(false);
        return;
    }
    Run(animation->Hide(AnimationEnd()));
}

void SettingsPanel::ShowPanel(bool immediately) {
    if (Settings().isPanelActive)
        return;
    Settings().isPanelActive = true;
    if (UIScaleAnimation* root = MainRect())
        root->Show(1.1f, 0.5f, 0.0f, immediately);
}

void SettingsPanel::HidePanel(bool immediately) {
    if (!Settings().isPanelActive)
        return;
    Settings().isPanelActive = false;
    if (SettingsPanel* panel = Instance())
        panel->Hide(immediately);
    if (UIScaleAnimation* root = MainRect())
        root->Hide(1.1f, 0.5f, 0.0f, immediately);
}

} // namespace Velora
