#include "apps/cli/TimeLimitArgument.h"

#include <charconv>
#include <cmath>

std::optional<float> TimeLimitArgument::Parse(std::string_view text) {
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc() || stop != end || !std::isfinite(seconds) || seconds <= 0.0f ||
        seconds > 86400.0f)
        return std::nullopt;
    return seconds;
}
