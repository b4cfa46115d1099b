#pragma once

#include "engine/runtime/Assert.h"
#include "engine/runtime/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

/// What every harness shares: a quiet log (the readers log each bad input, which would slow the run to
/// a crawl), assertions that still reach stderr, and the check that turns a broken promise into a crash
/// libFuzzer records.
namespace FuzzSupport {

/// Silences the log; a failed assertion is still printed before it aborts.
inline void Quiet() {
    Engine::Log::SetEcho(false);
    Engine::SetAssertHandler([](std::string_view expression, std::string_view message, std::string_view file,
                                int line) {
        std::fprintf(stderr, "assertion failed: %.*s (%.*s) at %.*s:%d\n",
                     static_cast<int>(expression.size()), expression.data(), static_cast<int>(message.size()),
                     message.data(), static_cast<int>(file.size()), file.data(), line);
        std::abort();
    });
}

/// Aborts with the broken promise when cond is false.
inline void Check(bool cond, std::string_view what) {
    if (cond)
        return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

/// The input as text.
inline std::string_view Text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace FuzzSupport
