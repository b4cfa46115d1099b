#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Velora {

class SettingsButtonBase;
class SettingsPanel;
class TweenCase;

/// How the settings panel's column comes into view and goes: one button after another, each with a tween
/// of its own. The kinds differ only in that tween.
class SettingsAnimation : public Engine::Component {
public:
    /// Called at the end of a column routine.
    using AnimationCallback = std::function<void()>;

    /// Stores the panel, then adds what the kind needs on the buttons.
    void Init(SettingsPanel& panel);

    /// Adds components the kind needs on the buttons; nothing by default.
    virtual void AddExtraComponents() {}
    /// The routine that unfolds the column, first button to last, and calls callback at its end.
    virtual Engine::Routine Show(AnimationCallback callback) = 0;
    /// The routine that folds the column, last button to first, and calls callback at its end.
    virtual Engine::Routine Hide(AnimationCallback callback) = 0;

    /// Kills the buttons' tweens still running, so that a fold that replaces an unfolding does not race it.
    void KillElementTweens();

    /// The panel, or null before Init or once it is gone.
    SettingsPanel* GetSettingsPanel() const { return settingsPanel.Get(); }

protected:
    /// The shared column routine: waits initialDelay, starts the tween of each active button (in list
    /// order to show, reversed to hide) with elementDelay between them, waits until the last started tween
    /// is no longer running (completed or killed), then calls callback.
    Engine::Routine RunColumn(bool show, float initialDelay, float elementDelay, AnimationCallback callback);

    /// Starts the show tween of the button at index in its column place; returns it (or null).
    virtual std::shared_ptr<TweenCase> ShowElement(size_t index, SettingsButtonBase& button,
                                                   glm::vec2 position) = 0;
    /// Starts the hide tween of the button at index; it deactivates the button when it completes.
    virtual std::shared_ptr<TweenCase> HideElement(size_t index, SettingsButtonBase& button,
                                                   glm::vec2 position) = 0;

    /// Keeps the tween of a button, killing the one it replaces.
    const std::shared_ptr<TweenCase>& KeepElementTween(size_t index, std::shared_ptr<TweenCase> tween);
    /// A completion handler that deactivates the button's object, if it still exists.
    static std::function<void()> DeactivateWhenDone(SettingsButtonBase& button);

private:
    static Engine::Routine Column(Engine::Ref<SettingsAnimation> self, bool show, float initialDelay,
                                  float elementDelay, AnimationCallback callback);

    Engine::Ref<SettingsPanel> settingsPanel;
    std::vector<std::shared_ptr<TweenCase>> elementTweens;
};

} // namespace Velora
