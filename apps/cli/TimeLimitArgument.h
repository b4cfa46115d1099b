#pragma once

#include <optional>
#include <string_view>

/// A `--time-limit` value: seconds above 0, at most a day.
struct TimeLimitArgument {
    /// The seconds, or nothing when the text is not such a number.
    static std::optional<float> Parse(std::string_view text);
};
