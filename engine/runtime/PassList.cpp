/*
 * Stores a component's index inside the component, through the member pointer slot, with -1 for
 * not listed. Add and Remove read it to ignore repeated calls.
 */
#include "engine/runtime/PassList.h"

#include "engine/scene/Component.h"

namespace engine {

void PassList::Add(Component& component) {
    if (component.*slot >= 0) return;
    component.*slot = static_cast<std::ptrdiff_t>(items.size());
    items.push_back(&component);
    ++count;
}

void PassList::Remove(Component& component) {
    const std::ptrdiff_t index = component.*slot;
    if (index < 0) return;
    items[static_cast<std::size_t>(index)] = nullptr;
    component.*slot = -1;
    --count;
    gaps = true;
}

void PassList::Compact() {
    if (!gaps) return;
    std::size_t write = 0;
    for (Component* c : items) {
        if (!c) continue;
        // Survivors slide down in order: {A, null, C} becomes {A, C} and C's slot goes from 2 to
        // 1.
        c->*slot = static_cast<std::ptrdiff_t>(write);
        items[write++] = c;
    }
    items.resize(write);
    gaps = false;
}

void PassList::Clear() {
    for (Component* c : items)
        if (c) c->*slot = -1;
    items.clear();
    count = 0;
    gaps = false;
}

}  // namespace engine
