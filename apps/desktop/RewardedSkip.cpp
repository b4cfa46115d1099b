/*
 * Puts a rewarded video between the request and the skip: Ask notes the level and sets waiting,
 * and Answer clears it and skips only when the reward came and that level is still current.
 */
#include "apps/desktop/RewardedSkip.h"

#include "engine/runtime/Log.h"
#include "game/controllers/GameController.h"
#include "velora/ads/AdsManager.h"

#include <string>

using Velora::Tidewatch::GameController;

void RewardedSkip::Ask() {
    if (waiting || GameController::Instance() == nullptr)
        return;
    waiting = true;
    const int index = GameController::CurrentLevelIndex();
    Engine::Log::Info("[Desktop]: skipping level " + std::to_string(index + 1) + " takes a rewarded video");
    // Answered on the main thread at a later frame's drain, while this object (part of the session) lives.
    Velora::AdsManager::ShowRewardBasedVideo([this, index](bool rewarded) { Answer(index, rewarded); }, true);
}

void RewardedSkip::Answer(int levelIndex, bool rewarded) {
    waiting = false;
    GameController* game = GameController::Instance();
    const std::string level = std::to_string(levelIndex + 1);
    if (!rewarded) {
        Engine::Log::Info("[Desktop]: no reward, level " + level + " goes on");
        return;
    }
    // The level may have changed while the video ran, and a reward asked for on level 4 must not
    // skip level 5.
    if (game == nullptr || GameController::CurrentLevelIndex() != levelIndex) {
        Engine::Log::Info("[Desktop]: level " + level + " was left before its skip was rewarded");
        return;
    }
    game->SkipLevelFromGameplay();
}
