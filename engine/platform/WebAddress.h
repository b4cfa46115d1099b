#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Decides whether text may be handed to the browser: an absolute http or https address with a host,
/// written only in the characters an address may hold unescaped (no spaces or control characters, so
/// it cannot smuggle a second argument or a second line anywhere).
class WebAddress {
public:
    /// Longest address accepted.
    static constexpr size_t MAX_LENGTH = 2048;

    /// Why the text is refused, or an empty view when it is a web address that may be opened.
    static std::string_view Refusal(std::string_view text);
    static bool IsAllowed(std::string_view text) { return Refusal(text).empty(); }
    /// The text made safe to quote in a log line: control and non-ASCII bytes as \xNN, cut to a length.
    static std::string Printable(std::string_view text, size_t maxLength = 200);
};

} // namespace Engine
