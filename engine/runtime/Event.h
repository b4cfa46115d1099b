#pragma once

#include "engine/runtime/HandlerLists.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

/// Identifies one handler added to an Event, for its removal.
using HandlerId = uint64_t;

/// A multicast callback. Adding or removing a handler publishes a new immutable handler list with a
/// compare-and-swap loop, so a raise always walks a list that nobody changes under it: handlers added or
/// removed during a raise take effect from the next raise on. A replaced list is freed once no raise
/// can still be walking it, so removed handlers let go of what they captured.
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
        const HandlerLists::Reading reading(lists);
        if (const List* list = Of(reading))
            for (const Entry& entry : *list)
                entry.handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

    size_t Count() const {
        const HandlerLists::Reading reading(lists);
        const List* list = Of(reading);
        return list == nullptr ? 0 : list->size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    static const List* Of(const HandlerLists::Reading& reading) {
        return static_cast<const List*>(reading.List());
    }
    static void FreeList(const void* list) { delete static_cast<const List*>(list); }

    template <class F> void Update(F&& change) {
        for (;;) {
            // Copying the list is a read too.
            const HandlerLists::Reading reading(lists);
            const List* old = Of(reading);
            auto* fresh = old == nullptr ? new List() : new List(*old);
            change(*fresh);
            if (lists.Replace(reading, fresh))
                return;
            delete fresh;
        }
    }

    HandlerLists lists{&FreeList};
    std::atomic<HandlerId> nextId{0};
};

} // namespace Engine
