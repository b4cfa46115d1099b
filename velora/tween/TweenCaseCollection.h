#pragma once

#include "velora/tween/TweenCallbacks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velora {

class TweenCase;

/// A set of cases treated as one: completed or killed together, with a handler for when all completed.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    /// A new, empty collection.
    static std::shared_ptr<TweenCaseCollection> Create();

    /// Adds a case and counts its completion.
    void AddTween(const std::shared_ptr<TweenCase>& tweenCase);
    /// Same as AddTween; returns the collection.
    TweenCaseCollection& operator+(const std::shared_ptr<TweenCase>& tweenCase);

    /// True when empty or when every case has completed.
    bool IsComplete() const;
    /// Completes every case.
    void Complete();
    /// Kills every case.
    void Kill();
    /// Adds a handler called when every added case has completed.
    std::shared_ptr<TweenCaseCollection> OnComplete(SimpleCallback callback);

    /// The cases added so far.
    const std::vector<std::shared_ptr<TweenCase>>& TweenCases() const { return tweenCases; }

private:
    TweenCaseCollection() = default;
    void OnTweenCaseCompleted();

    std::vector<std::shared_ptr<TweenCase>> tweenCases;
    std::vector<SimpleCallback> tweensCompleted;
    int32_t completedTweensCount = 0;
    int32_t tweensCount = 0;
};

} // namespace Velora
