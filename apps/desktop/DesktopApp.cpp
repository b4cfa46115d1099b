#include "apps/desktop/DesktopApp.h"

#include "apps/desktop/ContentFault.h"
#include "apps/desktop/FrameReport.h"
#include "apps/desktop/GameSea.h"
#include "apps/desktop/GameSprites.h"
#include "apps/desktop/ScriptPlayer.h"
#include "apps/desktop/StrokeRecorder.h"
#include "content/ContentDirectory.h"
#include "content/ads/AdVideoPresenter.h"
#include "engine/adnetwork/MobileAds.h"
#include "engine/audio/Mixer.h"
#include "engine/diagnostics/AllocationCounter.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/platform/sdl/gles2/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataDirectory.h"
#include "velora/ads/AdsManager.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace {

constexpr float FIXED_FRAME = 1.0f / 60.0f;
// Frames per second when the game sets no target of its own.
constexpr int DEFAULT_FRAME_RATE = 60;
// A stall longer than this (a dragged window, a debugger) counts as one long frame, not a jump.
constexpr float LONGEST_FRAME = 0.25f;

// How long the stand-in network's rewarded video plays on screen before its reward.
constexpr double AD_VIDEO_SECONDS = 5.0;

using Clock = std::chrono::steady_clock;

enum class Command { None, Retry, NextLevel, Quit };

// The stand-in network as the command line asks, its videos shown on screen. The runtime exists and has run
// no frame yet; the network forgets all of it when the runtime shuts down.
void SetUpAdNetwork(const DesktopOptions& options) {
    Engine::AdNetworkSimulation simulation = Engine::MobileAds::GetSimulation();
    simulation.showSeconds = AD_VIDEO_SECONDS;
    if (options.adFill)
        simulation.fillRate = *options.adFill;
    if (options.adLatency)
        simulation.loadSeconds = *options.adLatency;
    Engine::MobileAds::SetSimulation(simulation);
    Velora::Tidewatch::Content::AdVideoPresenter::Install();
}

Command CommandFor(SDL_Keycode key) {
    if (key == SDL_GetKeyFromName(DesktopApp::RETRY_KEY))
        return Command::Retry;
    if (key == SDL_GetKeyFromName(DesktopApp::NEXT_LEVEL_KEY))
        return Command::NextLevel;
    if (key == SDL_GetKeyFromName(DesktopApp::QUIT_KEY))
        return Command::Quit;
    return Command::None;
}

glm::vec2 ResolvePosition(const ScriptPosition& position, glm::ivec2 screen) {
    switch (position.kind) {
    case ScriptPosition::Kind::Screen:
        return position.value;
    case ScriptPosition::Kind::View:
        return position.value * glm::vec2(screen);
    case ScriptPosition::Kind::World:
        break;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        Engine::Log::Warning("[Script]: no camera to place a world position; using the screen's centre");
        return glm::vec2(screen) * 0.5f;
    }
    return glm::vec2(camera->WorldToScreenPoint({position.value.x, 0.0f, position.value.y}));
}

// Prints whether each expectation held; true when all did.
bool CheckExpectations(const Script& script, const LevelOutcome& outcome) {
    bool held = true;
    for (const ScriptExpectation& e : script.expectations) {
        const bool ok =
            e.won ? outcome.state == LevelOutcome::State::Won && (e.stars == 0 || e.stars == outcome.stars)
                  : outcome.state == LevelOutcome::State::Lost;
        std::string expected = e.won ? "won" : "lost";
        if (e.won && e.stars > 0)
            expected += " " + std::to_string(e.stars);
        const std::string line = "[Script]: expect " + expected + " (line " + std::to_string(e.line) +
                                 "): " + (ok ? "held" : "failed") + ", the level was " + outcome.Describe();
        if (ok)
            Engine::Log::Info(line);
        else
            Engine::Log::Error(line);
        held = held && ok;
    }
    return held;
}

// Everything one run owns, destroyed in the order GL, audio and the runtime need.
class Session {
public:
    Session(const DesktopOptions& options, std::optional<Script> script, Clock::time_point launched)
        : options(options), player(script ? std::optional<ScriptPlayer>(std::move(*script)) : std::nullopt),
          launched(launched) {}

    int Run();

private:
    bool Open();
    void HandleCommand(Command command);
    void RunFrame(double now, float dt);
    // Prints the marks of one kind: on the screen (screen and view) or on the water (world).
    void PrintMarks(bool onTheWater) const;
    bool WriteShot(const std::string& name);

    const DesktopOptions& options;
    std::optional<ScriptPlayer> player;
    std::optional<StrokeRecorder> recorder;
    Clock::time_point launched;
    Engine::SdlPlatform platform;
    std::unique_ptr<Engine::SceneRenderer> renderer;
    GameSession game;
    LevelOutcome outcome;
    long lastAllocations = -1;
    bool shotFailed = false;
    bool waterMarksPrinted = false;
    std::vector<Engine::SdlKeyEvent> keys;
    std::vector<Engine::PointerEvent> pointers;
    std::vector<std::string> scriptKeys;
    std::vector<std::string> shots;
};

bool Session::Open() {
    // Saves and preferences go there; the save system makes the folder, or reports once that it cannot,
    // and the game plays on.
    if (!options.dataDir.empty()) {
        Engine::DataDirectory::SetOverride(options.dataDir);
        platform.SetPersistentDataPath(options.dataDir);
    }
    if (!platform.Open(
            {"Tidewatch", options.size, options.fullscreen, options.vsync && !player, options.desktopGl}))
        return false;
    platform.SetActsAsPhone(options.actAsPhone);
    platform.SetUseFrameClock(options.fixedDt || player);
    if (!options.record.empty())
        recorder.emplace(options.record);
    renderer = std::make_unique<Engine::SceneRenderer>();
    if (!renderer->Init(platform.Dialect(), Engine::Gles2Renderer::DEFAULT_FONT, GameSea()))
        return false;
    GameSprites::Define(renderer->Sprites());
    Velora::Tidewatch::Content::GameStartOptions start;
    start.loadingScene = true;
    start.rewardedVideos = options.ads;
    start.developerPanel = options.dev;
    game.Start(platform, options.level != 0 || !player ? options.level : player->GetScript().level, start);
    SetUpAdNetwork(options);
    renderer->UseFontMetricsForText();
    platform.SetFocusCallback([this](bool hasFocus) { game.Runtime().SetApplicationFocus(hasFocus); });
    // The device pulls sound from the mixer on its own thread, always at the rate it was asked for (SDL
    // converts); without a device the game runs silently.
    if (platform.OpenAudio([](float* out, int frames, int channels) {
            Engine::Mixer::Get().Mix(out, frames, channels, Engine::SdlAudioDevice::REQUESTED_RATE);
        }))
        Engine::Mixer::Get().SetDeviceAttached(true);
    return true;
}

void Session::HandleCommand(Command command) {
    // The keys stand in for touches, and a full-screen ad takes every touch until it is gone.
    if (Velora::AdsManager::IsAdOnScreen() && (command == Command::Retry || command == Command::NextLevel))
        return;
    switch (command) {
    case Command::Retry:
        game.Retry();
        break;
    case Command::NextLevel:
        game.NextLevel();
        break;
    case Command::Quit:
        platform.RequestQuit();
        break;
    case Command::None:
        break;
    }
}

bool Session::WriteShot(const std::string& name) {
    if (options.screenshotDir.empty())
        return true;
    std::error_code error;
    std::filesystem::create_directories(options.screenshotDir, error);
    const std::string path = (std::filesystem::path(options.screenshotDir) / (name + ".png")).string();
    // The renderer reports the file it wrote.
    return Engine::Screenshot::WritePng(path, platform.ScreenSize());
}

// The game's camera: the one looking at the water, once the game scene is there.
bool GameCameraIsLive() {
    const Engine::Camera* camera = Engine::Camera::Main();
    return camera != nullptr && camera->GetSceneObject().CompareTag("MainCamera");
}

void Session::PrintMarks(bool onTheWater) const {
    const glm::ivec2 screen = platform.ScreenSize();
    for (const ScriptMark& mark : player->GetScript().marks) {
        if ((mark.position.kind == ScriptPosition::Kind::World) != onTheWater)
            continue;
        const glm::vec2 at = ResolvePosition(mark.position, screen);
        // Image rows run from the top.
        Engine::Log::Info("[Script]: mark " + mark.name + " at pixel " +
                          std::to_string(static_cast<int>(std::lround(at.x))) + " " +
                          std::to_string(static_cast<int>(std::lround(static_cast<float>(screen.y) - at.y))));
    }
}

void Session::RunFrame(double now, float dt) {
    platform.PumpEvents();
    keys.clear();
    platform.PollKeyEvents(keys);
    for (const Engine::SdlKeyEvent& key : keys)
        if (key.down && !key.repeat)
            HandleCommand(CommandFor(key.key));
    shots.clear();
    if (player) {
        pointers.clear();
        scriptKeys.clear();
        const glm::ivec2 screen = platform.ScreenSize();
        player->Advance(
            now, [screen](const ScriptPosition& p) { return ResolvePosition(p, screen); }, pointers,
            scriptKeys, shots);
        for (const Engine::PointerEvent& event : pointers)
            platform.InjectPointerEvent(event);
        for (const std::string& name : scriptKeys) {
            const Command command = CommandFor(SDL_GetKeyFromName(name.c_str()));
            if (command == Command::None)
                Engine::Log::Warning("[Script]: the key \"" + name + "\" does nothing here");
            HandleCommand(command);
        }
    }
    game.Runtime().Tick(dt);
    game.AfterFrame();
    const LevelOutcome current = game.Outcome();
    if (current.state != outcome.state && current.state != LevelOutcome::State::Playing)
        Engine::Log::Info("[Desktop]: level " + std::to_string(game.LevelNumber()) + " " +
                          current.Describe());
    outcome = current;
    const long long allocationsBefore = Engine::AllocationCounter::Count();
    renderer->Draw(platform.ScreenSize(), static_cast<float>(Engine::Time::UnscaledTime()));
    lastAllocations = Engine::AllocationCounter::Available()
                          ? static_cast<long>(Engine::AllocationCounter::Count() - allocationsBefore)
                          : -1;
}

int Session::Run() {
    if (!Open())
        return 1;
    const size_t expected = player ? static_cast<size_t>(player->GetScript().endTime / FIXED_FRAME) + 2
                                   : static_cast<size_t>(std::max(options.frames, 0));
    FrameReport report(expected);
    if (player)
        report.StartPhase("from the start");
    // Without vertical sync nothing else holds the loop back; with it the swap has already waited, and
    // the deadline has passed. Runs on the frame clock go as fast as they can.
    const bool paced = !options.fixedDt && !player;
    Engine::FramePacer pacer;
    auto previous = Clock::now();
    double now = 0.0;
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (player && player->Finished(now))
            break;
        const auto start = Clock::now();
        const float measured = std::chrono::duration<float>(start - previous).count();
        previous = start;
        const bool fixed = options.fixedDt || player || frame == 0;
        const float dt = fixed ? FIXED_FRAME : std::min(measured, LONGEST_FRAME);
        RunFrame(now, dt);
        if (frame == 0 && player)
            PrintMarks(false);
        // The game scene, and its camera over the water, loads behind the loading screen.
        if (player && !waterMarksPrinted && GameCameraIsLive()) {
            PrintMarks(true);
            waterMarksPrinted = true;
        }
        // Screenshots are taken before the swap and left out of the frame's time.
        const auto drawn = Clock::now();
        const bool last = options.frames != 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty() &&
            !Engine::Screenshot::WritePng(options.screenshot, platform.ScreenSize()))
            shotFailed = true;
        for (const std::string& name : shots)
            shotFailed = !WriteShot(name) || shotFailed;
        const auto afterShots = Clock::now();
        platform.SwapBuffers();
        if (options.finish || player)
            Engine::Gl().Finish();
        const double seconds = std::chrono::duration<double>(drawn - start).count() +
                               std::chrono::duration<double>(Clock::now() - afterShots).count();
        report.Add(seconds, now, lastAllocations);
        for (const std::string& name : shots)
            report.StartPhase("after shot \"" + name + "\"");
        if (frame == 0) {
            const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - launched);
            Engine::Log::Info("[Desktop]: first frame shown " + std::to_string(shown.count()) +
                              " ms after start");
        }
        // The shaders the first frames did not need compile a step a frame, behind the loading screen.
        renderer->CompilePending();
        now += dt;
        if (platform.QuitRequested())
            break;
        if (paced)
            pacer.Wait(platform.TargetFrameRate() > 0 ? platform.TargetFrameRate() : DEFAULT_FRAME_RATE);
    }
    // Closing is the desktop's way of going to the background: what the game keeps when it loses focus
    // (the save) is written now, as a phone would when the game is put away.
    game.Runtime().SetApplicationFocus(false);
    const glm::ivec2 pixels = platform.ScreenSize();
    Engine::Log::Info((player ? "[Script]: " : "[Desktop]: ") + report.Summary(pixels.x, pixels.y));
    for (const std::string& line : report.PhaseLines())
        Engine::Log::Info("[Script]: " + line);
    platform.Audio().Close();
    Engine::Mixer::Get().SetDeviceAttached(false);
    if (shotFailed)
        return 1;
    return player && !CheckExpectations(player->GetScript(), outcome) ? 1 : 0;
}

} // namespace

int DesktopApp::Run(const DesktopOptions& options) {
    const auto launched = Clock::now();
    using Velora::Tidewatch::Content::ContentDirectory;
    if (Engine::Result<std::filesystem::path> content = ContentDirectory::Open(options.contentDir);
        !content) {
        ContentFault::Report(content.Error(), options.script.empty() && options.frames == 0);
        return 2;
    }
    std::optional<Script> script;
    if (!options.script.empty()) {
        Engine::Result<Script> loaded = Script::Load(options.script);
        if (!loaded) {
            Engine::Log::Error("[Script]: " + loaded.Error());
            return 2;
        }
        script = std::move(loaded).Value();
    }
    Session session(options, std::move(script), launched);
    return session.Run();
}
