#include "velora/save/BaseSaveWrapper.h"

#include "engine/runtime/Runtime.h"
#include "velora/save/DefaultSaveWrapper.h"
#include "velora/save/WebGLSaveWrapper.h"

namespace Velora {

namespace {
std::shared_ptr<BaseSaveWrapper> activeWrapper;
bool resetHooked = false;

std::shared_ptr<BaseSaveWrapper> PlatformDefault() {
#if defined(__EMSCRIPTEN__)
    return std::make_shared<WebGLSaveWrapper>();
#else
    return std::make_shared<DefaultSaveWrapper>();
#endif
}
} // namespace

std::shared_ptr<BaseSaveWrapper> BaseSaveWrapper::ActiveWrapper() {
    if (!activeWrapper)
        activeWrapper = PlatformDefault();
    return activeWrapper;
}

void BaseSaveWrapper::SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper) {
    activeWrapper = wrapper ? std::move(wrapper) : PlatformDefault();
    if (!resetHooked) {
        resetHooked = true;
        Engine::Runtime::AddShutdownHook([] {
            activeWrapper.reset();
            resetHooked = false;
        });
    }
}

} // namespace Velora
