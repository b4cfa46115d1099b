/*
 * Runs the window, GL context, input, clock and device services on top of SDL. Open starts SDL
 * once, tries context kinds until one works, loads the GL functions and then reads sizes and
 * focus, which need the window. After that PumpEvents drains SDL's queue: pointer and key events
 * wait in their own queues until the matching poll call moves them out, while resizes, focus and
 * controller changes act at once. The drawable size read in UpdateSizes feeds both the pointer
 * translator and the safe area, so the two stay in step.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/platform/sdl/SdlUrlOpener.h"
#include "engine/platform/sdl/gles2/GlFunctions.h"
#include "engine/runtime/Log.h"

#include <SDL2/SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace Engine {

namespace {

struct ContextRequest {
    const char* label;
    int profile;
    int major;
    int minor;
    ShaderDialect dialect;
};

// ES 2.0 first (what phones and browsers give); then desktop contexts that still run GLSL ES 1.00 sources
// once their version line and precision qualifiers are adapted.
constexpr ContextRequest CONTEXT_REQUESTS[] = {
    {"OpenGL ES 2.0", SDL_GL_CONTEXT_PROFILE_ES, 2, 0, ShaderDialect::Es100},
    {"OpenGL 2.1", SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1, ShaderDialect::Desktop120},
    {"OpenGL 3.3 compatibility", SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 3, 3, ShaderDialect::Desktop120},
};

// Strips separators of both kinds but keeps the last character, so "/data//" becomes "/data" while
// the root "/" stays "/".
std::string WithoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

// GetString may return null, and building a std::string from null is undefined, so a "?" stands in
// for the log line.
const char* GlText(GLenum name) {
    const GLubyte* text = Gl().GetString(name);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "?";
}

} // namespace

SdlPlatform::SdlPlatform() : clockStart(SDL_GetPerformanceCounter()) {}

// Teardown runs in reverse order of dependence: audio stops while SDL is still up, the context
// goes before its window, and SDL_Quit comes last. The audio member's own destructor runs after
// this body and then finds nothing left to close.
SdlPlatform::~SdlPlatform() {
    audio.Close();
    if (controller != nullptr)
        SDL_GameControllerClose(controller);
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
        // GL objects that outlive the context only forget their names.
        Gl() = GlFunctions{};
    }
    if (window != nullptr)
        SDL_DestroyWindow(window);
    if (sdlStarted)
        SDL_Quit();
}

bool SdlPlatform::Open(const SdlWindowSettings& settings) {
    if (IsOpen()) {
        Log::Warning("[SDL]: the window is already open");
        return true;
    }
    // SDL may already be running from an earlier Open that failed later on, so a retry skips the
    // start and goes straight to the window.
    if (!sdlStarted) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("[SDL]: cannot start video: ") + SDL_GetError());
            return false;
        }
        sdlStarted = true;
        // Controllers only add rumble; a machine without them still runs.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning(std::string("[SDL]: no game controller support: ") + SDL_GetError());
    }
    if (!CreateWindowAndContext(settings))
        return false;
    // The entry points are looked up through the context just made current. On failure both
    // handles are destroyed and nulled, so IsOpen stays false and the destructor does not free
    // them twice.
    if (!Gl().Load(&SDL_GL_GetProcAddress)) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    // A refused interval is worth a warning only when vsync was asked for.
    if (SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) != 0 && settings.vsync)
        Log::Warning(std::string("[SDL]: no vertical sync: ") + SDL_GetError());
    Log::Info(std::string("[SDL]: video driver ") + SDL_GetCurrentVideoDriver() + ", " + GlText(GL_VERSION) +
              ", " + GlText(GL_RENDERER));
    UpdateSizes();
    // Seeds the state without calling the callback; ReportFocus later compares against it, so only
    // real changes are passed on.
    hasFocus = (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        OpenController(i);
    return true;
}

// Leaves window and context both set on success and both null on failure. Reasons for each failed
// attempt are collected and logged only when every request has failed, so a working fallback stays
// quiet.
bool SdlPlatform::CreateWindowAndContext(const SdlWindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = glm::max(settings.size, glm::ivec2(1));
    std::string failures;
    std::vector<ContextRequest> requests(std::begin(CONTEXT_REQUESTS), std::end(CONTEXT_REQUESTS));
    // Moves the ES request to the end and keeps the desktop order: ES 2.0, 2.1, 3.3 becomes 2.1,
    // 3.3, ES 2.0.
    if (settings.preferDesktopGl)
        std::rotate(requests.begin(), requests.begin() + 1, requests.end());
    for (const ContextRequest& request : requests) {
        // The window's surface depends on the context kind, so each attempt gets a fresh window.
        SDL_GL_ResetAttributes();
        // SDL reads these attributes when the window and context are created, so they must be set
        // before both calls.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, request.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.x, size.y, flags);
        if (window == nullptr) {
            failures += std::string(" ") + request.label + ": " + SDL_GetError() + ";";
            continue;
        }
        context = SDL_GL_CreateContext(window);
        if (context != nullptr) {
            dialect = request.dialect;
            return true;
        }
        failures += std::string(" ") + request.label + ": " + SDL_GetError() + ";";
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    Log::Error("[SDL]: cannot create a window with a GL context:" + failures);
    return false;
}

// Window size and drawable size are read together because the translator scales by their ratio. A
// 400 wide window with an 800 wide drawable gives a scale of 2.
void SdlPlatform::UpdateSizes() {
    if (window == nullptr)
        return;
    glm::ivec2 windowSize{0};
    SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    pointers.SetSizes(windowSize, drawable);
}

// Only the first controller found is kept. SDL can also announce a controller that Open has
// already taken, and the null check makes that second call harmless.
void SdlPlatform::OpenController(int joystickIndex) {
    if (controller != nullptr || SDL_IsGameController(joystickIndex) == SDL_FALSE)
        return;
    controller = SDL_GameControllerOpen(joystickIndex);
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        PointerEvent pointer;
        // An event the translator accepts is fully handled here; those it declines, including
        // mouse events it filters out, fall through to the switch.
        if (pointers.Translate(event, pointer)) {
            pointerEvents.push_back(pointer);
            continue;
        }
        switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // With 64 keys waiting, the 65th pushes out the oldest, so memory stays bounded and
            // the newest input survives.
            if (keyEvents.size() == KEY_QUEUE_LIMIT)
                keyEvents.pop_front();
            keyEvents.push_back({event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                UpdateSizes();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                ReportFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a joystick index, as OpenController expects; for a
            // removed one it is an instance id, hence the different comparison below.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (controller != nullptr &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == event.cdevice.which) {
                SDL_GameControllerClose(controller);
                controller = nullptr;
            }
            break;
        default:
            break;
        }
    }
}

// Repeated reports of the same state stop here. The new state is stored before the callback runs,
// so it is current even if the callback leads back here.
void SdlPlatform::ReportFocus(bool focused) {
    if (focused == hasFocus)
        return;
    hasFocus = focused;
    if (onFocus)
        onFocus(focused);
}

void SdlPlatform::PollPointerEvents(std::vector<PointerEvent>& out) {
    out.insert(out.end(), pointerEvents.begin(), pointerEvents.end());
    pointerEvents.clear();
}

void SdlPlatform::PollKeyEvents(std::vector<SdlKeyEvent>& out) {
    out.insert(out.end(), keyEvents.begin(), keyEvents.end());
    keyEvents.clear();
}

double SdlPlatform::RealtimeSinceStartup() const {
    if (useFrameClock)
        return frameClock;
    // Ticks are subtracted as integers before the conversion to double, which keeps precision when
    // the counter itself is very large.
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::BeginFrame(float realSeconds) {
    frameClock += realSeconds;
}

void SdlPlatform::SetUseFrameClock(bool frameClockOn) {
    // Starts the frame clock from the wall clock's present reading so that time does not jump at
    // the switch. The flag must still be false here, or RealtimeSinceStartup would return the old
    // frameClock.
    if (frameClockOn && !useFrameClock)
        frameClock = RealtimeSinceStartup();
    useFrameClock = frameClockOn;
}

void SdlPlatform::SwapBuffers() {
    if (window != nullptr)
        SDL_GL_SwapWindow(window);
}

std::string SdlPlatform::PersistentDataPath() const {
    if (!dataPathOverride.empty()) {
        std::error_code error;
        // The error_code overload reports failure without throwing, and a folder that already
        // exists is not an error.
        std::filesystem::create_directories(dataPathOverride, error);
        if (error) {
            Log::Error("[SDL]: cannot create data folder " + dataPathOverride + ": " + error.message());
            return {};
        }
        return WithoutTrailingSeparator(dataPathOverride);
    }
    char* path = SDL_GetPrefPath("Velora", "Tidewatch");
    if (path == nullptr) {
        Log::Error(std::string("[SDL]: no per-user data folder: ") + SDL_GetError());
        return {};
    }
    // SDL allocated this string, so it is copied before being released with SDL_free.
    std::string result = WithoutTrailingSeparator(path);
    SDL_free(path);
    return result;
}

bool SdlPlatform::LaunchBrowser(const std::string& address) {
    return SdlUrlOpener::Open(address);
}

RefreshRate SdlPlatform::GetRefreshRate() const {
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_DisplayMode mode{};
    // A failed display lookup gives a negative index, which is raised to 0, the first display. SDL
    // reports a rate of 0 when it is unknown, and that takes the same empty return as a failed
    // query.
    if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) != 0 || mode.refresh_rate <= 0)
        return {};
    return {static_cast<uint32_t>(mode.refresh_rate), 1};
}

PixelRect SdlPlatform::SafeArea() const {
    return {0, 0, drawable.x, drawable.y};
}

void SdlPlatform::StartVibration(int64_t milliseconds) {
    if (controller == nullptr || milliseconds <= 0)
        return;
    // The two strengths are for the low and high frequency motors on a scale up to 0xFFFF, so
    // about 3/8 and 3/4 of full power. The positive check above keeps a negative length from
    // turning into a huge unsigned one.
    SDL_GameControllerRumble(controller, 0x6000, 0xC000, static_cast<Uint32>(milliseconds));
}

} // namespace Engine
