#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Identifies one handler added to an Event, for its removal.
using HandlerId = uint64_t;

/// A multicast callback. Adding or removing a handler publishes a new immutable handler list with a
/// compare-and-swap loop, so a raise always walks a list that nobody changes under it: handlers added or
/// removed during a raise take effect from the next raise on.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        delete current.load();
        Retired* r = retired.load();
        while (r != nullptr) {
            Retired* next = r->next;
            delete r->list;
            delete r;
            r = next;
        }
    }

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
        const List* list = current.load(std::memory_order_acquire);
        if (list == nullptr)
            return;
        for (const Entry& entry : *list)
            entry.handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

    size_t Count() const {
        const List* list = current.load(std::memory_order_acquire);
        return list == nullptr ? 0 : list->size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    // Replaced lists may still be walked by a raise in progress, so they are kept until the event dies.
    struct Retired {
        const List* list;
        Retired* next;
    };

    template <class F> void Update(F&& change) {
        const List* old = current.load(std::memory_order_acquire);
        for (;;) {
            auto* fresh = old == nullptr ? new List() : new List(*old);
            change(*fresh);
            if (current.compare_exchange_weak(old, fresh, std::memory_order_acq_rel)) {
                if (old != nullptr)
                    Retire(old);
                return;
            }
            delete fresh;
        }
    }

    void Retire(const List* list) {
        auto* node = new Retired{list, retired.load()};
        while (!retired.compare_exchange_weak(node->next, node)) {
        }
    }

    std::atomic<const List*> current{nullptr};
    std::atomic<Retired*> retired{nullptr};
    std::atomic<HandlerId> nextId{0};
};

} // namespace Engine
