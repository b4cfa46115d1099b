// Mesa and SDL keep driver allocations until exit, inside libraries that are unloaded before the leak
// report runs, so programs that open a window (the game, the desktop back-end's tests) do not check for
// leaks.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
