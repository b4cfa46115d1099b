#include "tests/engine/platform_sdl/OffscreenEnvironment.h"

#include "tests/engine/platform_sdl/TemporaryFolder.h"

#include <cstdlib>

namespace TidewatchTest {

void UseOffscreenEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    static const TemporaryFolder dataHome("xdg-data");
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
}

} // namespace TidewatchTest
