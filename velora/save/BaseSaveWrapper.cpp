/*
 * Holds the save back-end in use in the run state and creates the platform's default when the slot
 * is empty: WebGLSaveWrapper under Emscripten, DefaultSaveWrapper elsewhere.
 */
#include "velora/save/BaseSaveWrapper.h"

#include "engine/runtime/RunState.h"
#include "velora/save/DefaultSaveWrapper.h"
#include "velora/save/WebGLSaveWrapper.h"

namespace Velora {

namespace {
struct ActiveSaveWrapper {
    std::shared_ptr<BaseSaveWrapper> wrapper;
};

std::shared_ptr<BaseSaveWrapper>& ActiveSlot() {
    return Engine::RunState<ActiveSaveWrapper>().wrapper;
}

std::shared_ptr<BaseSaveWrapper> PlatformDefault() {
#if defined(__EMSCRIPTEN__)
    return std::make_shared<WebGLSaveWrapper>();
#else
    return std::make_shared<DefaultSaveWrapper>();
#endif
}
} // namespace

std::shared_ptr<BaseSaveWrapper> BaseSaveWrapper::ActiveWrapper() {
    // Must be a reference, so that the default made below is kept for later calls.
    std::shared_ptr<BaseSaveWrapper>& active = ActiveSlot();
    if (!active)
        active = PlatformDefault();
    return active;
}

// Null selects a new default at once. Callers still holding the previous back-end keep it alive
// through their shared pointer.
void BaseSaveWrapper::SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper) {
    ActiveSlot() = wrapper ? std::move(wrapper) : PlatformDefault();
}

} // namespace Velora
