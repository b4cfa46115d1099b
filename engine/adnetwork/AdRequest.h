#pragma once

#include <map>
#include <string>

namespace Engine {

/// One ad request and its extra key-value parameters (such as "npa" for non-personalised ads).
class AdRequest {
public:
    /// Builds a request.
    class Builder {
    public:
        /// Adds or replaces an extra parameter.
        Builder& AddExtra(std::string key, std::string value) {
            extras[std::move(key)] = std::move(value);
            return *this;
        }
        /// The request with the extras added so far.
        AdRequest Build() const { return AdRequest(extras); }

    private:
        std::map<std::string, std::string> extras;
    };

    /// A request without extras.
    AdRequest() = default;
    /// The extra parameters by key.
    const std::map<std::string, std::string>& Extras() const { return extras; }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : extras(std::move(extras)) {}

    std::map<std::string, std::string> extras;
};

} // namespace Engine
