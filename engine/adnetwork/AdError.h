#pragma once

#include <string>

namespace Engine {

/// Why an ad failed to load or to show, as the ad network reports it.
class AdError {
public:
    /// Codes in either domain.
    static constexpr int INTERNAL_ERROR = 0;
    /// Load codes.
    static constexpr int INVALID_REQUEST = 1;
    static constexpr int NO_FILL = 3;
    /// Show codes.
    static constexpr int AD_REUSED = 1;

    /// The stand-in's error domains.
    static constexpr const char* LOAD_DOMAIN = "Engine.AdNetwork.Load";
    static constexpr const char* SHOW_DOMAIN = "Engine.AdNetwork.Show";

    /// An error with its code, its domain and a readable message.
    AdError(int code, std::string domain, std::string message)
        : code(code), domain(std::move(domain)), message(std::move(message)) {}

    /// The code, read within the domain.
    int GetCode() const { return code; }
    /// Whether the error came from a load or a show.
    const std::string& GetDomain() const { return domain; }
    /// What went wrong, in words.
    const std::string& GetMessage() const { return message; }
    /// Code, domain and message in one line, for logs.
    std::string ToString() const {
        return "Code: " + std::to_string(code) + ", Domain: " + domain + ", " + message;
    }

private:
    int code;
    std::string domain;
    std::string message;
};

} // namespace Engine
