/*
 * Checks a web address and passes it to SDL for the user's browser. Open first applies
 * IsWebAddress, then on Linux and the BSDs looks for the launcher along PATH, and only then calls
 * SDL, logging the reason at whichever step fails.
 */
#include "engine/platform/sdl/SdlUrlOpener.h"

#include "engine/runtime/Log.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_platform.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Engine {

namespace {

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

} // namespace

bool SdlUrlOpener::IsWebAddress(std::string_view url) {
    size_t schemeLength = 0;
    if (HasPrefixIgnoringCase(url, "https://"))
        schemeLength = 8;
    else if (HasPrefixIgnoringCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength)
        return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects space, control characters and DEL. Bytes above 0x7F pass, so UTF-8 text is
        // accepted.
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

std::optional<std::string> SdlUrlOpener::FindExecutable(std::string_view name, std::string_view searchPath) {
    size_t start = 0;
    // For "/usr/bin:/bin" (13 characters) start goes 0, 9, 14, and 14 ends the loop. An empty path
    // runs once and finds nothing.
    while (start <= searchPath.size()) {
        size_t end = searchPath.find(':', start);
        if (end == std::string_view::npos)
            end = searchPath.size();
        const std::string_view folder = searchPath.substr(start, end - start);
        // Empty entries are skipped rather than read as the current folder.
        if (!folder.empty()) {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            std::error_code error;
            // Both checks are needed, because a folder can also carry the execute permission.
            if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[SDL]: refusing to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
#if defined(__LINUX__) || defined(__FREEBSD__) || defined(__OPENBSD__) || defined(__NETBSD__)
    // SDL hands the address to xdg-open and reports success even when that program does not exist.
    const char* path = std::getenv("PATH");
    // PATH may be unset, and a string_view cannot be built from null.
    if (!FindExecutable("xdg-open", path != nullptr ? path : "")) {
        Log::Warning("[SDL]: cannot open " + url + ": xdg-open is not installed");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[SDL]: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
