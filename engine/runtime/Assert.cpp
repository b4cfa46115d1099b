/*
 * Routes failed assertions to one replaceable handler, or logs and aborts when none is set. A
 * handler that returns lets the code after the failed check go on.
 */
#include "engine/runtime/Assert.h"

#include "engine/runtime/Log.h"

#include <cstdlib>
#include <string>

namespace Engine {

namespace {
AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}
} // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    // Moving out leaves the stored function in an unspecified state, so it is assigned right
    // after.
    AssertHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

void AssertionFailed(std::string_view expression, std::string_view message, std::string_view file, int line) {
    if (Handler()) {
        Handler()(expression, message, file, line);
        return;
    }
    Log::Error("assertion failed: " + std::string(expression) + " (" + std::string(message) + ") at " +
               std::string(file) + ":" + std::to_string(line));
    std::abort();
}

} // namespace Engine
