#include "engine/runtime/HandlerLists.h"

namespace Engine {

HandlerLists::~HandlerLists() {
    if (const void* list = current.load())
        freeList(list);
    Free(retired.exchange(nullptr));
}

HandlerLists::Reading::Reading(const HandlerLists& l) : lists(l) {
    lists.readers.fetch_add(1);
    list = lists.current.load();
}

HandlerLists::Reading::~Reading() {
    if (lists.readers.fetch_sub(1) == 1)
        lists.Reclaim();
}

bool HandlerLists::Replace(const Reading& read, const void* fresh) {
    const void* expected = read.List();
    if (!current.compare_exchange_strong(expected, fresh))
        return false;
    if (read.List() != nullptr)
        Push(new Retired{read.List(), nullptr}, nullptr);
    return true;
}

// The replaced lists are taken before the readers are counted, so a read that began after the count can
// only hold the current list; with readers left, they go back for a later reclaim.
void HandlerLists::Reclaim() const {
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
void HandlerLists::Push(Retired* head, Retired* tail) const {
    Retired* last = tail != nullptr ? tail : head;
    last->next = retired.load();
    while (!retired.compare_exchange_weak(last->next, head)) {
    }
}

void HandlerLists::Free(Retired* r) const {
    while (r != nullptr) {
        Retired* next = r->next;
        freeList(r->list);
        delete r;
        r = next;
    }
}

} // namespace Engine
