#pragma once

#include "engine/scene/Component.h"
#include "velora/loading/LoadingTask.h"

#include <memory>

namespace Velora {

/// The consent panel: links to the terms of use and the privacy policy, and an accept button. Kept
/// across scene loads while it waits for the answer.
class GDPRPanel : public Engine::Component {
public:
    /// Shows the panel for the task that finishes with the player's answer.
    void Init(std::weak_ptr<LoadingTask> loadingTask);

    /// Stores the answer (true: non-personalised ads), hides the panel and finishes the task. Only the
    /// first answer counts.
    void SetGDPRStateButton(bool state);
    /// The accept button: personalised ads are allowed.
    void Accept() { SetGDPRStateButton(false); }
    /// Open the settings' links in the browser.
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();

    bool IsAnswered() const { return answered; }

private:
    std::weak_ptr<LoadingTask> task;
    bool answered = false;
};

} // namespace Velora
