#include "apps/web/WebApp.h"

#include <emscripten/emscripten.h>

namespace {

void RunFrame(void* app) {
    if (!static_cast<WebApp*>(app)->Frame(emscripten_get_now() / 1000.0))
        emscripten_cancel_main_loop();
}

} // namespace

int main() {
    // The game lives as long as the page: the browser calls it back once per animation frame.
    static WebApp app;
    emscripten_set_main_loop_arg(&RunFrame, &app, 0, EM_FALSE);
    return 0;
}
