#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Opens web addresses in the user's browser. Only http and https addresses are opened, and the browser
/// is started without a shell, so an address can never run a command.
class SdlUrlOpener {
public:
    /// True for an http:// or https:// address with something after the scheme and no spaces or
    /// control characters.
    static bool IsWebAddress(std::string_view url);
    /// The full path of an executable found on a PATH-style list of folders, if any.
    static std::optional<std::string> FindExecutable(std::string_view name, std::string_view searchPath);
    /// Opens the address; false, with the reason logged, when it is refused or nothing can open it.
    static bool Open(const std::string& url);
};

} // namespace Engine
