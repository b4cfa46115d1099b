/*
 * Takes a rewarded video from load to close, delivering its events through MobileAds::Post. Show
 * claims the ad, posts the opened event and leaves the ending to the presenter or to a timed task;
 * either one calls Finish, which posts click, reward and close in that order. Atomic flags
 * coordinate the threads, and posted tasks hold a shared pointer that keeps the ad alive until
 * they have run.
 */
#include "engine/adnetwork/RewardedAd.h"

#include "engine/adnetwork/MobileAds.h"
#include "engine/runtime/Log.h"

namespace Engine {

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback) {
    // Drawn during the call, so the fill sequence follows the order of the loads; a load with an
    // empty ad unit id uses up a draw too.
    const MobileAds::LoadTicket ticket = MobileAds::NextLoad(adUnitId, request);
    const AdNetworkSimulation& sim = ticket.simulation;
    MobileAds::Post(sim.loadSeconds, [=, callback = std::move(callback)] {
        if (!callback)
            return;
        if (adUnitId.empty()) {
            callback(nullptr, AdError(AdError::INVALID_REQUEST, AdError::LOAD_DOMAIN, "Invalid ad unit id."));
        } else if (!ticket.filled) {
            callback(nullptr, AdError(AdError::NO_FILL, AdError::LOAD_DOMAIN, "No fill."));
        } else {
            callback(std::make_shared<RewardedAd>(Key(), adUnitId,
                                                  ResponseInfo(ticket.responseId, ticket.description),
                                                  Reward{sim.rewardType, sim.rewardAmount}),
                     std::nullopt);
        }
    });
}

RewardedAd::RewardedAd(Key, std::string adUnitId, ResponseInfo responseInfo, Reward reward)
    : adUnitId(std::move(adUnitId)), responseInfo(std::move(responseInfo)), reward(std::move(reward)) {}

bool RewardedAd::CanShowAd() const {
    return !shown.load() && !destroyed.load();
}

void RewardedAd::Fail(AdError error) {
    // Posted rather than raised here, so handlers do not run inside Show, and a Destroy before the
    // task runs silences it.
    MobileAds::Post(0.0, [self = shared_from_this(), error = std::move(error)] {
        if (!self->destroyed.load())
            self->OnAdFullScreenContentFailed.Raise(error);
    });
}

void RewardedAd::Show(RewardCallback onUserEarnedReward) {
    if (destroyed.load()) {
        Log::Warning("[AdNetwork]: A destroyed rewarded ad cannot be shown.");
        return;
    }
    // The exchange lets just one of several racing calls through. A show that fails below has
    // still used up the ad.
    if (shown.exchange(true)) {
        Fail(AdError(AdError::AD_REUSED, AdError::SHOW_DOMAIN, "The ad has already been shown."));
        return;
    }
    const AdNetworkSimulation sim = MobileAds::GetSimulation();
    if (sim.showOutcome == AdNetworkSimulation::ShowOutcome::FailedToShow) {
        Fail(AdError(AdError::INTERNAL_ERROR, AdError::SHOW_DOMAIN, "The ad could not be shown."));
        return;
    }
    // Posted before the presenter is called, so opened comes first even if the presenter finishes
    // at once.
    MobileAds::Post(0.0, [self = shared_from_this()] {
        if (!self->destroyed.load())
            self->OnAdFullScreenContentOpened.Raise();
    });

    std::shared_ptr<RewardedAd> self = shared_from_this();
    AdPresentation::Finish finish = [self, onUserEarnedReward](AdPresentation::Outcome outcome) {
        self->Finish(outcome, onUserEarnedReward);
    };
    if (AdPresentation::Presenter presenter = MobileAds::Presenter()) {
        presenter(AdPresentation{adUnitId, responseInfo.GetResponseId(), reward, sim.showSeconds},
                  std::move(finish));
        return;
    }
    const AdPresentation::Outcome outcome{sim.showOutcome == AdNetworkSimulation::ShowOutcome::Earned, false};
    MobileAds::Post(sim.showSeconds, [finish = std::move(finish), outcome] { finish(outcome); });
}

void RewardedAd::Finish(const AdPresentation::Outcome& outcome, RewardCallback onUserEarnedReward) {
    // The first outcome wins; a repeated finish posts nothing.
    if (finished.exchange(true))
        return;
    std::shared_ptr<RewardedAd> self = shared_from_this();
    if (outcome.clicked)
        MobileAds::Post(0.0, [self] {
            if (!self->destroyed.load())
                self->OnAdClicked.Raise();
        });
    if (outcome.rewardEarned)
        MobileAds::Post(0.0, [self, onUserEarnedReward] {
            if (!self->destroyed.load() && onUserEarnedReward)
                onUserEarnedReward(self->reward);
        });
    MobileAds::Post(0.0, [self] {
        if (!self->destroyed.load())
            self->OnAdFullScreenContentClosed.Raise();
    });
}

void RewardedAd::Destroy() {
    // Only sets the flag: tasks already queued still run, but find it set and raise nothing.
    destroyed.store(true);
}

} // namespace Engine
