#pragma once

#include <memory>
#include <span>

namespace Velora {

class TweenCase;

/// Kill and complete for handles that may be empty or already finished.
class TweenExtensions {
public:
    /// Kills the case when it exists and is active; true when it did.
    static bool KillActive(const std::shared_ptr<TweenCase>& tweenCase);
    /// Kills every existing, active case.
    static void KillActive(std::span<const std::shared_ptr<TweenCase>> tweenCases);
    /// Completes the case when it exists and has not completed; true when it did.
    static bool CompleteActive(const std::shared_ptr<TweenCase>& tweenCase);
    /// Completes every existing, active case.
    static void CompleteActive(std::span<const std::shared_ptr<TweenCase>> tweenCases);
};

} // namespace Velora
