/*
 * Sets process-wide environment variables, so it has to run before SDL and Mesa read them.
 */
#include "tests/support/OffscreenEnvironment.h"

#include "tests/support/TemporaryFolder.h"

#include <cstdlib>

namespace TestSupport {

void UseOffscreenEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // Static, so the folder lasts until the process exits and is removed then.
    static const TemporaryFolder dataHome("xdg-data");
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
}

} // namespace TestSupport
