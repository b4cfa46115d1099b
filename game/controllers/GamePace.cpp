#include "game/controllers/GamePace.h"

#include "engine/runtime/Time.h"
#include "velora/ads/AdsManager.h"

namespace Velora::Tidewatch {

namespace {
bool fastPace = false;
} // namespace

Engine::Event<bool> GamePace::OnChanged;

bool GamePace::IsFast() {
    return fastPace;
}

void GamePace::SetFast(bool fast) {
    // Only a change touches the scale: normal pace is asked for often, and the scale may be held elsewhere.
    if (fastPace == fast)
        return;
    fastPace = fast;
    if (!AdsManager::IsAdOnScreen())
        Engine::Time::SetTimeScale(fast ? FAST_TIME_SCALE : 1.0f);
    OnChanged.Raise(fast);
}

} // namespace Velora::Tidewatch
