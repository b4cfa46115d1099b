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
/// removed during a raise take effect from the next raise on. A replaced list is freed once no raise
/// can still be walking it, so removed handlers let go of what they captured.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        delete current.load();
        Free(retired.exchange(nullptr));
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
        const Reading reading(*this);
        if (reading.list != nullptr)
            for (const Entry& entry : *reading.list)
                entry.handler(args...);
    }

    void operator()(Args... args) const { Raise(args...); }

    size_t Count() const {
        const Reading reading(*this);
        return reading.list == nullptr ? 0 : reading.list->size();
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    struct Retired {
        const List* list;
        Retired* next;
    };

    // The current list, held for a read: counted in before it is loaded, so that no list the read may
    // walk is freed until it is counted out.
    struct Reading {
        explicit Reading(const Event& e) : event(e) {
            event.readers.fetch_add(1);
            list = event.current.load();
        }
        ~Reading() {
            if (event.readers.fetch_sub(1) == 1)
                event.Reclaim();
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        const Event& event;
        const List* list = nullptr;
    };

    template <class F> void Update(F&& change) {
        for (;;) {
            // Copying the list is a read too; holding it across the swap also keeps its address from
            // being reused by a new list, which the swap would take for the one copied.
            const Reading reading(*this);
            auto* fresh = reading.list == nullptr ? new List() : new List(*reading.list);
            change(*fresh);
            const List* expected = reading.list;
            if (current.compare_exchange_strong(expected, fresh)) {
                if (reading.list != nullptr)
                    Push(new Retired{reading.list, nullptr}, nullptr);
                return;
            }
            delete fresh;
        }
    }

    // Frees the replaced lists when no read is under way. They are taken before the readers are
    // counted, so a read that began after the count can only hold the current list; with readers left,
    // they go back for a later reclaim.
    void Reclaim() const {
        Retired* taken = retired.exchange(nullptr);
        if (taken == nullptr)
            return;
        if (readers.load() != 0) {
            Retired* tail = taken;
            while (tail->next != nullptr)
                tail = tail->next;
            Push(taken, tail);
            return;
        }
        Free(taken);
    }

    // Pushes a chain of retired lists (tail null: a single node) onto the stack.
    void Push(Retired* head, Retired* tail) const {
        Retired* last = tail != nullptr ? tail : head;
        last->next = retired.load();
        while (!retired.compare_exchange_weak(last->next, head)) {
        }
    }

    static void Free(Retired* r) {
        while (r != nullptr) {
            Retired* next = r->next;
            delete r->list;
            delete r;
            r = next;
        }
    }

    std::atomic<const List*> current{nullptr};
    mutable std::atomic<Retired*> retired{nullptr};
    mutable std::atomic<int> readers{0};
    std::atomic<HandlerId> nextId{0};
};

} // namespace Engine
