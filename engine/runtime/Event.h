#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// Identifies one handler added to an Event, for its removal.
using HandlerId = uint64_t;

/// A multicast callback. Adding or removing a handler publishes a new immutable handler list with a
/// compare-and-swap loop, so a raise always walks a list that nobody changes under it: handlers added or
/// removed during a raise take effect from the next raise on. A replaced list lives as long as a raise
/// still walks it, and no longer.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; the returned id removes it again.
    HandlerId Add(Handler handler) {
        const HandlerId id = nextId.fetch_add(1) + 1;
        Update([&](List& list) { list.push_back({id, handler}); });
        return id;
    }

    /// Removes the handler with this id; false when there was none.
    bool Remove(HandlerId id) {
        bool found = false;
        Update([&](List& list) {
            found = false;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->id == id) {
                    list.erase(it);
                    found = true;
                    break;
                }
            }
        });
        return found;
    }

    /// Removes every handler.
    void Clear() {
        Update([](List& list) { list.clear(); });
    }

    /// Calls every handler present when the raise began, in the order they were added.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = current.load(std::memory_order_acquire);
        if (list == nullptr)
            return;
        for (const Entry& entry : *list)
            entry.handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

    size_t Count() const {
        const std::shared_ptr<const List> list = current.load(std::memory_order_acquire);
        return list == nullptr ? 0 : list->size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class F> void Update(F&& change) {
        std::shared_ptr<const List> old = current.load(std::memory_order_acquire);
        for (;;) {
            auto fresh = old == nullptr ? std::make_shared<List>() : std::make_shared<List>(*old);
            change(*fresh);
            if (current.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(fresh)),
                                              std::memory_order_acq_rel, std::memory_order_acquire))
                return;
        }
    }

    std::atomic<std::shared_ptr<const List>> current;
    std::atomic<HandlerId> nextId{0};
};

} // namespace Engine
