#include "content/settings/GameInitSettings.h"

#include "content/settings/GameAdsSettings.h"
#include "content/sound/GameAudioSettings.h"
#include "content/templates/AdDummyCanvasTemplate.h"
#include "content/templates/ConsentPanelTemplate.h"
#include "content/templates/LoadingScreenTemplate.h"
#include "content/templates/MessageWindowTemplate.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/ads/AdsSettings.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/init/ProjectInitSettings.h"
#include "velora/loading/GameLoadingInitModule.h"
#include "velora/message/FloatingMessageInitModule.h"
#include "velora/prefs/PrefsInitModule.h"
#include "velora/tween/TweenInitModule.h"

namespace Velora::Tidewatch::Content {

std::shared_ptr<ProjectInitSettings> GameInitSettings(const GameStartOptions& options) {
    auto ads = std::make_shared<AdsManagerInitModule>();
    ads->Settings = GameAdsSettings(options.rewardedVideos);
    // A straight start has no loading routine to hold the consent panel's task, and whoever starts the
    // game that way (a test, a tool) is no player to ask: ads there run as if consent had been given.
    if (!options.loadingScene)
        ads->Settings->isGDPREnabled = false;
    ads->GDPRTemplate = ConsentPanelTemplate();
    ads->DummyCanvasTemplate = AdDummyCanvasTemplate();

    auto message = std::make_shared<FloatingMessageInitModule>();
    message->canvas = MessageWindowTemplate();

    auto loading = std::make_shared<GameLoadingInitModule>();
    loading->manualControlMode = true;
    if (options.loadingScene)
        loading->loadingCanvasObject = LoadingScreenTemplate();

    // The game's tune plays from the first frame; the stored volume (the sound switch) decides whether it
    // is heard.
    ProjectInitSettings::ModuleList core{
        std::make_shared<TweenInitModule>(),
        std::make_shared<PrefsInitModule>(std::make_shared<PrefsSettings>(true, 1.0f)),
        std::make_shared<AudioControllerInitModule>(MakeAudioSettings()),
    };
    return std::make_shared<ProjectInitSettings>(std::move(core),
                                                 ProjectInitSettings::ModuleList{ads, message, loading});
}

} // namespace Velora::Tidewatch::Content
