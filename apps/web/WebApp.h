#pragma once

#include "apps/desktop/GameSession.h"
#include "apps/desktop/LevelOutcome.h"
#include "engine/platform/web/WebPlatform.h"

#include <memory>

namespace Engine {
class SceneRenderer;
} // namespace Engine

/// The game in a browser page, one frame per animation frame of the page: the data folder is read
/// from the page's storage first, then the game starts through its loading scene on the canvas, with
/// the desktop's renderer on WebGL 1, touch or the mouse as the pointer and the page's audio.
class WebApp {
public:
    WebApp();
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    /// One animation frame at the page's clock (seconds since navigation). False once the game cannot
    /// run (the page says why).
    bool Frame(double nowSeconds);

    /// Where the page's content files are packed.
    static constexpr const char* CONTENT_FOLDER = "/content";

private:
    bool Start();

    Engine::WebPlatform platform;
    std::unique_ptr<Engine::SceneRenderer> renderer;
    GameSession game{"[Web]"};
    LevelOutcome outcome;
    double previousSeconds = 0.0;
    long long frames = 0;
    bool levelReported = false;
};
