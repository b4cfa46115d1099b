/*
 * Guards Kill and Complete against null handles and cases already done, so callers need not check
 * first.
 */
#include "velora/tween/TweenExtensions.h"

#include "velora/tween/TweenCase.h"

namespace Velora {

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCase>& tweenCase) {
    // Kill clears the active flag, so a second call returns false.
    if (tweenCase == nullptr || !tweenCase->IsActive())
        return false;
    tweenCase->Kill();
    return true;
}

void TweenExtensions::KillActive(std::span<const std::shared_ptr<TweenCase>> tweenCases) {
    for (const auto& tweenCase : tweenCases)
        KillActive(tweenCase);
}

bool TweenExtensions::CompleteActive(const std::shared_ptr<TweenCase>& tweenCase) {
    // Tests completion rather than activity, so a case not yet started is also marked complete,
    // unlike in the list form.
    if (tweenCase == nullptr || tweenCase->IsCompleted())
        return false;
    tweenCase->Complete();
    return true;
}

void TweenExtensions::CompleteActive(std::span<const std::shared_ptr<TweenCase>> tweenCases) {
    for (const auto& tweenCase : tweenCases)
        if (tweenCase != nullptr && tweenCase->IsActive())
            tweenCase->Complete();
}

} // namespace Velora
