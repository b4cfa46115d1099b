/*
 * Tracks a group of cases by hooking a completion handler into each one and comparing the number
 * of calls with the number of cases added. Complete and Kill just pass the request on to the
 * cases.
 */
#include "velora/tween/TweenCaseCollection.h"

#include "velora/tween/TweenCase.h"

namespace Velora {

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::Create() {
    // std::make_shared cannot reach the private constructor. Shared ownership is required, as
    // AddTween and OnComplete call shared_from_this.
    return std::shared_ptr<TweenCaseCollection>(new TweenCaseCollection());
}

void TweenCaseCollection::AddTween(const std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase == nullptr)
        return;
    // The case's handler keeps the collection alive until the case completes or leaves the runner.
    tweenCase->OnComplete([self = shared_from_this()] { self->OnTweenCaseCompleted(); });
    tweenCases.push_back(tweenCase);
    tweensCount++;
}

TweenCaseCollection& TweenCaseCollection::operator+(const std::shared_ptr<TweenCase>& tweenCase) {
    AddTween(tweenCase);
    return *this;
}

bool TweenCaseCollection::IsComplete() const {
    // Reads the cases' flags, not the counter, so it can be true before the completion handlers
    // have run.
    for (const auto& tweenCase : tweenCases)
        if (!tweenCase->IsCompleted())
            return false;
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& tweenCase : tweenCases)
        tweenCase->Complete();
}

void TweenCaseCollection::Kill() {
    for (const auto& tweenCase : tweenCases)
        tweenCase->Kill();
}

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::OnComplete(SimpleCallback callback) {
    if (callback)
        tweensCompleted.push_back(std::move(callback));
    return shared_from_this();
}

void TweenCaseCollection::OnTweenCaseCompleted() {
    completedTweensCount++;
    // With three cases, the calls that bring the count to 1 and 2 return here and the third goes
    // on. A case added afterwards raises the total to 4, and its completion runs the kept handlers
    // again.
    if (completedTweensCount != tweensCount)
        return;
    // A handler may add more handlers; walk the ones present now.
    const std::vector<SimpleCallback> handlers = tweensCompleted;
    for (const SimpleCallback& handler : handlers)
        handler();
}

} // namespace Velora
