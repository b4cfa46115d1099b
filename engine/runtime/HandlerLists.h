#pragma once

#include <atomic>

namespace Engine {

/// The handler lists of one Event, kept apart from their type so that the publishing and reclaiming is
/// compiled once: the current list, the replaced ones a raise may still walk, and the count of reads
/// under way. A replaced list is freed once no read can still be walking it.
class HandlerLists {
public:
    /// Frees one list of the owning Event's type.
    using FreeList = void (*)(const void* list);

    explicit HandlerLists(FreeList freeList) : freeList(freeList) {}
    HandlerLists(const HandlerLists&) = delete;
    HandlerLists& operator=(const HandlerLists&) = delete;
    ~HandlerLists();

    /// The current list (null before the first change), held for a read: counted in before it is
    /// loaded, so that no list the read may walk is freed until it is counted out.
    class Reading {
    public:
        explicit Reading(const HandlerLists& lists);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        const void* List() const { return list; }

    private:
        const HandlerLists& lists;
        const void* list;
    };

    /// Publishes fresh in place of the list read, which is retired; false, and nothing changed, when
    /// another change was published since. The read must still be held: that keeps its list's address
    /// from being reused by a new list, which the swap would take for the one read.
    bool Replace(const Reading& read, const void* fresh);

private:
    struct Retired {
        const void* list;
        Retired* next;
    };

    void Reclaim() const;
    void Push(Retired* head, Retired* tail) const;
    void Free(Retired* r) const;

    std::atomic<const void*> current{nullptr};
    mutable std::atomic<Retired*> retired{nullptr};
    mutable std::atomic<int> readers{0};
    FreeList freeList;
};

} // namespace Engine
