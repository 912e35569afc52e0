#pragma once
// A list of components for one pass of the frame. Removal leaves a gap so a
// pass under way is not disturbed; gaps close at the end of the frame. Each
// component keeps its own place in the list, so both ends are O(1).

#include <cstddef>
#include <vector>

namespace engine {

class Component;

class PassList {
public:
    using Slot = std::ptrdiff_t Component::*;

    explicit PassList(Slot placeOfComponent) : slot(placeOfComponent) {}

    void Add(Component& component);
    void Remove(Component& component);
    bool Contains(const Component& component) const { return component.*slot >= 0; }

    std::size_t Size() const { return items.size(); }
    Component* At(std::size_t index) const { return items[index]; }
    std::size_t Count() const { return count; }

    void Compact();
    void Clear();

private:
    Slot slot;
    std::vector<Component*> items;
    std::size_t count = 0;
    bool gaps = false;
};

}  // namespace engine
