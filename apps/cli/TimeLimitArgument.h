#pragma once

#include "engine/storage/Result.h"

#include <optional>
#include <string_view>

class CliArguments;

/// A `--time-limit` value: seconds above 0, at most a day.
struct TimeLimitArgument {
    /// The limit when none is given.
    static constexpr float DEFAULT_SECONDS = 30.0f;

    /// The seconds, or nothing when the text is not such a number.
    static std::optional<float> Parse(std::string_view text);
    /// The arguments' `--time-limit`, the default without one, or the problem with the value given.
    static Engine::Result<float> From(const CliArguments& args);
};
