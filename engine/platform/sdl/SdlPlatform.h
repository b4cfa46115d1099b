#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlKeyEvent.h"
#include "engine/platform/sdl/SdlPointerTranslator.h"
#include "engine/platform/sdl/SdlWindowSettings.h"
#include "engine/platform/sdl/gles2/ShaderDialect.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_video.h>
#include <glm/vec4.hpp>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// The desktop platform on SDL2: a resizable high-DPI window with an OpenGL ES 2.0 context (or a desktop
/// GL 2.1 / 3.3 compatibility context running the same shaders), mouse and touch input, keys, focus and
/// quit, the audio device, the per-user data folder, web links, the display's refresh rate and a
/// controller's rumble standing in for a phone's vibrator.
class SdlPlatform : public Platform {
public:
    /// Starts the clock; nothing opens until Open.
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// Starts SDL, opens the window and its GL context and loads the GL entry points; false, with the
    /// reason logged, when no window or context can be made. GL objects (renderer passes, meshes) must
    /// be destroyed before the platform, while their context still exists.
    bool Open(const SdlWindowSettings& settings);
    bool IsOpen() const { return context != nullptr; }

    /// The drawable size in pixels (larger than the window's size on high-DPI screens).
    glm::ivec2 ScreenSize() const override { return drawable; }
    /// Moves the pointer events gathered by PumpEvents, and those injected, into out.
    void PollPointerEvents(std::vector<PointerEvent>& out) override;
    /// Queues a pointer event as if it had come from the mouse or a finger (scripted runs feed the
    /// engine's input this way; SDL's own pointer state is not touched).
    void InjectPointerEvent(const PointerEvent& event) { pointerEvents.push_back(event); }
    /// The wall clock since construction, or the frame clock when that is in use.
    double RealtimeSinceStartup() const override;
    /// Advances the frame clock.
    void BeginFrame(float realSeconds) override;

    /// Reads every pending SDL event: pointers and keys are queued, focus changes reported, quit noted.
    void PumpEvents();
    /// Shows the frame just drawn.
    void SwapBuffers();
    /// True once the user asked to close the window (or RequestQuit was called).
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }
    /// Moves the key events that arrived since the last call into out. The queue keeps only the most
    /// recent events, so a caller that never reads keys costs nothing.
    void PollKeyEvents(std::vector<SdlKeyEvent>& out);
    /// Most key events kept between two reads.
    static constexpr size_t KEY_QUEUE_LIMIT = 64;
    /// Called with true or false when the window gains or loses input focus.
    void SetFocusCallback(std::function<void(bool hasFocus)> callback) { onFocus = std::move(callback); }

    /// Makes the clock advance by exactly the frame times the runtime is ticked with (deterministic
    /// runs and screenshots) instead of following the wall clock.
    void SetUseFrameClock(bool useFrameClock);

    /// The shading dialect of the context that was opened.
    ShaderDialect Dialect() const { return dialect; }
    /// True when the context is OpenGL ES rather than desktop GL.
    bool IsGlEs() const { return dialect == ShaderDialect::Es100; }
    SDL_Window* Window() const { return window; }

    /// Opens the audio device with the given mix function; false (logged) when there is none.
    bool OpenAudio(SdlAudioDevice::MixFunction mix) { return audio.Open(std::move(mix)); }
    SdlAudioDevice& Audio() { return audio; }

    /// The per-user folder for saves and preferences (created when missing); empty, with an error logged,
    /// when it cannot be made.
    std::string PersistentDataPath() const;
    /// Uses this folder instead of the per-user one (a command-line option; tests use a temporary one).
    void SetPersistentDataPath(std::string folder) { dataPathOverride = std::move(folder); }

    /// The refresh rate of the display the window is on; 0/0 when the display does not say, so that the
    /// game's own default frame rate applies rather than a guessed one.
    RefreshRate GetRefreshRate() const override;
    /// The whole drawable on a desktop: it has no notches or rounded corners.
    PixelRect SafeArea() const override;
    /// The desktop acts as a phone (vibration and phone-only behaviour) when a setting says so.
    bool IsPhonePlatform() const override { return actsAsPhone; }
    void SetActsAsPhone(bool value) { actsAsPhone = value; }

protected:
    /// A short rumble on an attached game controller; nothing when there is none.
    void StartVibration(int64_t milliseconds) override;
    /// Hands a validated address to SDL, after checking that a browser launcher exists.
    bool LaunchBrowser(const std::string& address) override;
    /// Tells the focus callback of a change of focus (nothing when focus stays as it was).
    void ReportFocus(bool focused);

private:
    void UpdateSizes();
    bool CreateWindowAndContext(const SdlWindowSettings& settings);
    void OpenController(int joystickIndex);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_GameController* controller = nullptr;
    ShaderDialect dialect = ShaderDialect::Es100;
    SdlPointerTranslator pointers;
    SdlAudioDevice audio;
    glm::ivec2 drawable{0};
    std::vector<PointerEvent> pointerEvents;
    std::deque<SdlKeyEvent> keyEvents;
    std::function<void(bool)> onFocus;
    std::string dataPathOverride;
    Uint64 clockStart = 0;
    double frameClock = 0.0;
    bool useFrameClock = false;
    bool quitRequested = false;
    bool hasFocus = false;
    bool sdlStarted = false;
    bool actsAsPhone = false;
};

} // namespace Engine
