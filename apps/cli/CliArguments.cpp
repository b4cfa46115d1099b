/*
 * Sorts a command's raw arguments into positional ones, options with values and flags, going by
 * the lists the command declares. Parse does all the checking and stops at the first problem,
 * which leaves Value and Has as plain lookups.
 */
#include "apps/cli/CliArguments.h"

#include <algorithm>

Engine::Result<CliArguments> CliArguments::Parse(std::span<const std::string_view> args,
                                                 std::initializer_list<std::string_view> valued,
                                                 std::initializer_list<std::string_view> flags,
                                                 size_t minPositional, size_t maxPositional) {
    using Parsed = Engine::Result<CliArguments>;
    CliArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only a double dash marks an option, so "-" and "-5" are positional.
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            parsed.positional.emplace_back(arg);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
            parsed.flagsGiven.emplace_back(arg);
            continue;
        }
        // Flags were dealt with above, so whatever is not in valued either was never declared.
        if (std::find(valued.begin(), valued.end(), arg) == valued.end())
            return Parsed::Failure("unknown option " + std::string(arg));
        if (i + 1 >= args.size() || args[i + 1].empty())
            return Parsed::Failure(std::string(arg) + " needs a value");
        // An option may be given once only, whereas a repeated flag is accepted.
        if (parsed.values.count(arg) > 0)
            return Parsed::Failure(std::string(arg) + " is given twice");
        // The increment steps over the value, which the loop would otherwise read again as an
        // argument of its own.
        parsed.values.emplace(std::string(arg), std::string(args[++i]));
    }
    if (parsed.positional.size() < minPositional)
        return Parsed::Failure("missing argument");
    // Index maxPositional is the first one too many: with a maximum of 1 and "a b", the message
    // names "b".
    if (parsed.positional.size() > maxPositional)
        return Parsed::Failure("unexpected argument \"" + parsed.positional[maxPositional] + "\"");
    return Parsed::Success(std::move(parsed));
}

// An option that was not given yields nullopt. Parse refuses empty values, so a value that is
// present has text in it.
std::optional<std::string> CliArguments::Value(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

bool CliArguments::Has(std::string_view flag) const {
    return std::find(flagsGiven.begin(), flagsGiven.end(), flag) != flagsGiven.end();
}
