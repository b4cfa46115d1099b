#include "apps/web/WebApp.h"

#include "apps/desktop/GameSea.h"
#include "apps/desktop/GameSprites.h"
#include "apps/web/WebPage.h"
#include "content/ContentDirectory.h"
#include "content/ads/AdVideoPresenter.h"
#include "engine/adnetwork/MobileAds.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataDirectory.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float FIRST_FRAME = 1.0f / 60.0f;
// A tab in the background gets no frames; coming back counts as one long frame, not a jump.
constexpr float LONGEST_FRAME = 0.25f;
// How long the stand-in network's rewarded video plays before its reward, as on the desktop.
constexpr double AD_VIDEO_SECONDS = 5.0;

} // namespace

WebApp::WebApp() {
    Engine::DataDirectory::SetOverride(Engine::WebStorage::FOLDER);
    platform.SetPersistentDataPath(Engine::WebStorage::FOLDER);
    Engine::WebStorage::Open();
}

WebApp::~WebApp() = default;

bool WebApp::Start() {
    // From the first file the game writes (a first start's fresh save and preferences).
    Engine::WebStorage::PersistAfterEveryReplacement();
    using Velora::Tidewatch::Content::ContentDirectory;
    if (Engine::Result<std::filesystem::path> content = ContentDirectory::Open(CONTENT_FOLDER); !content) {
        Engine::Log::Error("[Web]: " + content.Error());
        WebPage::ShowProblem("The game's levels are missing from this page.");
        return false;
    }
    if (!platform.Open({"Tidewatch", {390, 844}, false, true, false})) {
        WebPage::ShowProblem("Tidewatch needs WebGL, and this browser could not start it.");
        return false;
    }
    renderer = std::make_unique<Engine::SceneRenderer>();
    if (!renderer->Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT, GameSea())) {
        WebPage::ShowProblem("This browser's WebGL cannot draw the game.");
        return false;
    }
    GameSprites::Define(renderer->Sprites());
    Velora::Tidewatch::Content::GameStartOptions start;
    start.loadingScene = true;
    game.Start(platform, 0, start);
    Engine::AdNetworkSimulation simulation = Engine::MobileAds::GetSimulation();
    simulation.showSeconds = AD_VIDEO_SECONDS;
    Engine::MobileAds::SetSimulation(simulation);
    Velora::Tidewatch::Content::AdVideoPresenter::Install();
    renderer->UseFontMetricsForText();
    platform.SetFocusCallback([this](bool hasFocus) { game.Runtime().SetApplicationFocus(hasFocus); });
    // The page's audio stays locked until the first touch; the page resumes it then.
    if (platform.OpenAudio([](float* out, int frameCount, int channels) {
            Engine::Mixer::Get().Mix(out, frameCount, channels, Engine::SdlAudioDevice::REQUESTED_RATE);
        }))
        Engine::Mixer::Get().SetDeviceAttached(true);
    return true;
}

bool WebApp::Frame(double nowSeconds) {
    if (!renderer) {
        // The game starts once the saved data is in its folder.
        if (!Engine::WebStorage::IsReady())
            return true;
        if (!Start())
            return false;
        previousSeconds = nowSeconds;
    }
    // The shaders the first frames did not need compile a step a frame into the back buffer, which the
    // frame's drawing then clears: the page shows only what a frame draws last.
    if (frames > 0)
        renderer->CompilePending();
    const float dt = frames == 0
                         ? FIRST_FRAME
                         : std::clamp(static_cast<float>(nowSeconds - previousSeconds), 0.0f, LONGEST_FRAME);
    previousSeconds = nowSeconds;
    platform.PumpEvents();
    game.Runtime().Tick(dt);
    game.AfterFrame();
    const LevelOutcome current = game.Outcome();
    if (current.state != outcome.state && current.state != LevelOutcome::State::Playing)
        Engine::Log::Info("[Web]: level " + std::to_string(game.LevelNumber()) + " " + current.Describe());
    outcome = current;
    if (!levelReported && game.LevelNumber() > 0) {
        levelReported = true;
        Engine::Log::Info("[Web]: level " + std::to_string(game.LevelNumber()) + " is on the main menu " +
                          std::to_string(std::lround(nowSeconds * 1000.0)) + " ms after navigation");
    }
    renderer->Draw(platform.ScreenSize(), static_cast<float>(Engine::Time::UnscaledTime()));
    if (frames == 0) {
        WebPage::ShowGame();
        // The page's clock starts at its navigation.
        Engine::Log::Info("[Web]: first frame shown " + std::to_string(std::lround(nowSeconds * 1000.0)) +
                          " ms after navigation");
    }
    ++frames;
    return true;
}
