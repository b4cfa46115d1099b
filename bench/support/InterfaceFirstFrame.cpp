// The renderer's share of a loading screen's first frame: the desktop platform's window and context, the
// scene renderer's start, and one frame of a rounded panel with a line of text on the clear colour,
// shown, said so, and the program exits. What the game adds on top is its own start.
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/gles2/SceneRenderer.h"
#include "engine/runtime/Log.h"

int main(int, char**) {
    Engine::SdlPlatform platform;
    if (!platform.Open({"interface frame", {540, 960}, false, false, false}))
        return 1;
    Engine::SceneRenderer renderer;
    if (!renderer.Init(platform.Dialect()))
        return 1;
    const glm::ivec2 size = platform.ScreenSize();
    renderer.Draw(size, 0.0f);
    Engine::ScreenBatch& screen = renderer.Passes().Screen();
    screen.Begin(size);
    Engine::QuadStyle panel;
    panel.color = {0.1f, 0.2f, 0.3f, 0.9f};
    panel.cornerRadius = 24.0f;
    screen.DrawRect({70.0f, 400.0f}, {400.0f, 160.0f}, panel);
    Engine::TextStyle text;
    text.size = 48.0f;
    text.pivot = {0.5f, 0.5f};
    screen.DrawText("Loading..", {270.0f, 480.0f}, text);
    screen.End();
    platform.SwapBuffers();
    Engine::Log::Info("interface frame: first frame shown");
    return 0;
}
