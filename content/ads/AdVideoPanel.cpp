/*
 * Runs a rewarded video as a timer with a small animated sea on top. Play stores the finish
 * callback and resets the clock, Update adds the frame's unscaled time and redraws through
 * Animate, and both the countdown running out and the close button lead to End. The playing flag
 * gates Update and End, so the callback runs at most once per Play.
 */
#include "content/ads/AdVideoPanel.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Velora::Tidewatch::Content {

namespace {
// The boat crosses the picture once per video; it bobs and rocks on the swell meanwhile.
constexpr float BOAT_FROM = 0.18f;
constexpr float BOAT_TO = 0.82f;
constexpr float BOB_HEIGHT = 14.0f;
constexpr float BOB_SPEED = 3.2f;
constexpr float ROCK_DEGREES = 5.0f;
// The rows of waves drift sideways, each row against the one above.
constexpr float WAVE_DRIFT = 60.0f;
constexpr float WAVE_SPEED = 1.1f;
} // namespace

void AdVideoPanel::Play(double seconds, Engine::AdPresentation::Finish onFinish) {
    finish = std::move(onFinish);
    // A negative length counts as 0, and such a video ends with the reward on its first Update.
    duration = std::max(seconds, 0.0);
    elapsed = 0.0;
    playing = true;
    if (Engine::Button* button = closeButton.Get()) {
        const Engine::Ref<AdVideoPanel> self(this);
        button->onClick.Add([self] {
            if (AdVideoPanel* panel = self.Get())
                panel->Close();
        });
    }
    // Draws the state at time 0 now, without waiting for the first Update.
    Animate();
}

void AdVideoPanel::Close() {
    // Update ends the video itself once the time is up, so a click before that passes false here.
    End(elapsed >= duration);
}

double AdVideoPanel::RemainingSeconds() const {
    return std::max(duration - elapsed, 0.0);
}

std::string AdVideoPanel::CountdownText(double remainingSeconds) {
    // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; the lower bound keeps 0 from
    // showing.
    const int seconds = std::max(1, static_cast<int>(std::ceil(remainingSeconds)));
    return "Reward in " + std::to_string(seconds);
}

void AdVideoPanel::Update() {
    if (!playing)
        return;
    elapsed += Engine::Time::UnscaledDeltaTime();
    if (elapsed >= duration) {
        End(true);
        return;
    }
    Animate();
}

void AdVideoPanel::Animate() {
    if (Engine::Text* text = countdownText.Get())
        text->SetText(CountdownText(RemainingSeconds()));
    // The share watched, from 0 to 1; a video of no length counts as fully watched, which avoids
    // dividing by zero.
    const float share = duration > 0.0 ? static_cast<float>(elapsed / duration) : 1.0f;
    if (Engine::Image* bar = progressBar.Get())
        bar->SetFillAmount(share);
    const float t = static_cast<float>(elapsed);
    if (Engine::SceneObject* object = boat.Get()) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(*object);
        // Halfway through, x is 0.18 + 0.64 * 0.5 = 0.5; both anchors take it, while their heights
        // stay as they were.
        const float x = BOAT_FROM + (BOAT_TO - BOAT_FROM) * share;
        rect.SetAnchors({x, rect.AnchorMin().y}, {x, rect.AnchorMax().y});
        rect.SetAnchoredPosition({0.0f, BOB_HEIGHT * std::sin(t * BOB_SPEED)});
        // Rocking runs at half the bobbing speed, so one full rock spans two bobs.
        object->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, ROCK_DEGREES * std::sin(t * BOB_SPEED * 0.5f)});
    }
    if (Engine::SceneObject* object = waves.Get()) {
        float direction = 1.0f;
        for (Engine::Transform* row : object->GetTransform().Children()) {
            Engine::RectTransform& rect = Engine::RectTransform::Of(row->GetSceneObject());
            // The sideways offset is set from the clock, not added to the last one, so it can't
            // build up over frames; the row's own height is kept.
            rect.SetAnchoredPosition(
                {direction * WAVE_DRIFT * std::sin(t * WAVE_SPEED), rect.AnchoredPosition().y});
            direction = -direction;
        }
    }
}

void AdVideoPanel::End(bool rewardEarned) {
    if (!playing)
        return;
    // Cleared before the callback runs, so a Close made from inside it returns at the check above.
    playing = false;
    // Gone at once, so that the touch that closed it is the last it takes; destroyed at the frame's end.
    GetSceneObject().SetActive(false);
    Engine::Destroy(GetSceneObject());
    // Moved into a local first, so the member no longer holds the callback while it runs; an empty
    // one is skipped.
    if (Engine::AdPresentation::Finish done = std::move(finish))
        done({rewardEarned, false});
}

} // namespace Velora::Tidewatch::Content
