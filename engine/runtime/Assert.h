#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// Called when an assertion fails; the default logs the failure and aborts.
using AssertHandler = std::function<void(std::string_view expression, std::string_view message,
                                         std::string_view file, int line)>;

/// Replaces the assertion handler (tests install one that throws or records); returns the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);

/// Reports a failed assertion through the installed handler.
void AssertionFailed(std::string_view expression, std::string_view message, std::string_view file, int line);

} // namespace Engine

/// Checks a programmer's assumption in every build type.
#define TW_ASSERT(cond, message)                                                                             \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::Engine::AssertionFailed(#cond, message, __FILE__, __LINE__);                                   \
    } while (false)
