#pragma once

#include "engine/adnetwork/AdPresentation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// The stand-in ad network's rewarded video on the desktop: a full-screen panel with a few seconds of
/// animated sea, a countdown to the reward and a close button that works at once (closing early forgoes
/// the reward). It catches every touch beneath it, and runs in unscaled time because the game behind it
/// is paused while a video shows. When the countdown ends the reward is earned and the panel closes.
class AdVideoPanel : public Engine::Component {
public:
    /// Starts the video: the reward comes after seconds; finish learns how the player left it.
    void Play(double seconds, Engine::AdPresentation::Finish finish);
    /// The close button: leaves the video, with the reward only once the countdown has ended.
    void Close();
    /// Seconds left until the reward (0 once it is earned).
    double RemainingSeconds() const;
    /// Whether the video is still on screen.
    bool IsPlaying() const { return playing; }

    /// The countdown's label for the seconds left: "Reward in 5" down to "Reward in 1".
    static std::string CountdownText(double remainingSeconds);

    /// Wired by the template.
    Engine::Ref<Engine::Text> countdownText;
    Engine::Ref<Engine::Image> progressBar;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::SceneObject> boat;
    Engine::Ref<Engine::SceneObject> waves;

protected:
    void Update() override;

private:
    void Animate();
    void End(bool rewardEarned);

    Engine::AdPresentation::Finish finish;
    double duration = 0.0;
    double elapsed = 0.0;
    bool playing = false;
};

} // namespace Velora::Tidewatch::Content
