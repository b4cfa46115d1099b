/*
 * Turns the text of --time-limit into seconds, or into a message that quotes the refused text.
 */
#include "apps/cli/TimeLimitArgument.h"

#include "apps/cli/CliArguments.h"

#include <charconv>
#include <cmath>

std::optional<float> TimeLimitArgument::Parse(std::string_view text) {
    float seconds = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // The whole text has to be a number, so "30s" is refused. from_chars also reads "inf" and
    // "nan", which isfinite turns away; 86400 itself still passes.
    if (error != std::errc() || stop != end || !std::isfinite(seconds) || seconds <= 0.0f ||
        seconds > 86400.0f)
        return std::nullopt;
    return seconds;
}

Engine::Result<float> TimeLimitArgument::From(const CliArguments& args) {
    const std::optional<std::string> value = args.Value("--time-limit");
    if (!value)
        return Engine::Result<float>::Success(DEFAULT_SECONDS);
    if (const std::optional<float> seconds = Parse(*value))
        return Engine::Result<float>::Success(*seconds);
    return Engine::Result<float>::Failure("--time-limit takes seconds above 0 (got \"" + *value + "\")");
}
