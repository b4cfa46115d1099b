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

    AdError(int code, std::string domain, std::string message)
        : code(code), domain(std::move(domain)), message(std::move(message)) {}

    int GetCode() const { return code; }
    const std::string& GetDomain() const { return domain; }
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
