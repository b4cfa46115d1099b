#pragma once

namespace Engine {

/// The browser build's data folder: an in-memory folder backed by the page's IndexedDB, filled from it
/// before the game starts and copied back to it after each file replacement, so saves and preferences
/// survive a reload. Every file in it is replaced atomically in memory, and a copy is one IndexedDB
/// transaction, so the stored folder always holds each file's old or new contents, never a mix.
class WebStorage {
public:
    /// Where the folder is mounted.
    static constexpr const char* FOLDER = "/data";

    /// Mounts the folder and starts reading it from IndexedDB; IsReady once that has finished (a
    /// failure is logged and leaves the folder empty). Main thread only.
    static void Open();
    /// True once the folder holds what IndexedDB had.
    static bool IsReady();
    /// Copies the folder to IndexedDB. Callable from any thread; the copy runs on the main thread, and a
    /// copy asked for while one runs follows it.
    static void Persist();
    /// Makes every file replacement copy the folder.
    static void PersistAfterEveryReplacement();
};

} // namespace Engine
