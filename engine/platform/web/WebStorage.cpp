/*
 * Mounts a folder on Emscripten's IDBFS and syncs it with IndexedDB asynchronously in both
 * directions. The two directions share one JavaScript object on Module, whose flags tell whether
 * the first read has ended and whether a copy is running or wanted again. Open has to come first,
 * because Persist drops requests until that read has ended.
 */
#include "engine/platform/web/WebStorage.h"

#include "engine/storage/AtomicFile.h"

#include <emscripten/em_asm.h>
#include <filesystem>

namespace Engine {

void WebStorage::Open() {
    // clang-format off
    EM_ASM({
        var folder = UTF8ToString($0);
        Module.tidewatchStorage = ({ready: false, copying: false, again: false});
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function(error) {
            if (error)
                console.warn("[Web]: the saved data could not be read: " + error);
            // Set after a failed read too, so a caller waiting on IsReady is not held up for ever.
            Module.tidewatchStorage.ready = true;
        });
    }, FOLDER);
    // clang-format on
}

bool WebStorage::IsReady() {
    return EM_ASM_INT({ return Module.tidewatchStorage && Module.tidewatchStorage.ready ? 1 : 0; }) != 0;
}

void WebStorage::Persist() {
    // clang-format off
    MAIN_THREAD_ASYNC_EM_ASM({
        var storage = Module.tidewatchStorage;
        if (!storage || !storage.ready)
            return;
        if (storage.copying) {
            // Requests arriving during a copy fold into a single further one, started from the
            // callback below.
            storage.again = true;
            return;
        }
        var copy = function() {
            storage.copying = true;
            FS.syncfs(false, function(error) {
                storage.copying = false;
                if (error)
                    console.warn("[Web]: the data could not be stored: " + error);
                if (storage.again) {
                    storage.again = false;
                    copy();
                }
            });
        };
        copy();
    });
    // clang-format on
}

void WebStorage::PersistAfterEveryReplacement() {
    AtomicFile::SetReplacedListener([](const std::filesystem::path&) { Persist(); });
}

} // namespace Engine
