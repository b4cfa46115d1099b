#pragma once

#include "engine/storage/Result.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A command's arguments: positional ones, options that take a value (--png FILE) and flags (--json).
/// Anything not declared is refused with a message saying what.
class CliArguments {
public:
    static Engine::Result<CliArguments> Parse(std::span<const std::string_view> args,
                                              std::initializer_list<std::string_view> valued,
                                              std::initializer_list<std::string_view> flags,
                                              size_t minPositional, size_t maxPositional);

    const std::vector<std::string>& Positional() const { return positional; }
    /// The value given to an option, if it was given.
    std::optional<std::string> Value(std::string_view option) const;
    bool Has(std::string_view flag) const;

private:
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::string> flagsGiven;
};
