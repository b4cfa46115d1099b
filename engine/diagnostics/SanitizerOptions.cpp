// Mesa and SDL keep driver allocations until exit, inside libraries that are unloaded before the leak
// report runs, so a sanitizer build of the game does not check for leaks.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
