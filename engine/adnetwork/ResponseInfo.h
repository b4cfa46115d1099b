#pragma once

#include <string>

namespace Engine {

/// Describes the response an ad was loaded with: its id and a readable summary of what was asked.
class ResponseInfo {
public:
    /// A response with its id and summary.
    ResponseInfo(std::string responseId, std::string description)
        : responseId(std::move(responseId)), description(std::move(description)) {}

    /// The id the network gave the response.
    const std::string& GetResponseId() const { return responseId; }
    /// The readable summary.
    const std::string& ToString() const { return description; }

private:
    std::string responseId;
    std::string description;
};

} // namespace Engine
