#pragma once
// A plain multicast event of the UI widgets: listeners run synchronously in
// the order they were added; one removed while the event runs is not called
// any more, one added while it runs is first called next time.
//
//   UiEvent<bool> changed;
//   auto id = changed.Add([](bool on) { ... });
//   changed.Invoke(true);
//   changed.Remove(id);

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args> class UiEvent {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Id Add(Listener listener) {
        if (!listener) return 0;
        const Id id = next++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void Remove(Id id) {
        for (Entry& entry : listeners)
            if (entry.id == id) entry.listener = nullptr;
        if (invoking == 0) Compact();
    }
    void Clear() {
        for (Entry& entry : listeners) entry.listener = nullptr;
        if (invoking == 0) Compact();
    }
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : listeners) count += entry.listener ? 1 : 0;
        return count;
    }
    void Invoke(Args... args) {
        ++invoking;
        const std::size_t count = listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!listeners[i].listener) continue;
            const Listener copy = listeners[i].listener;
            copy(args...);
        }
        if (--invoking == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    void Compact() {
        std::erase_if(listeners, [](const Entry& entry) { return !entry.listener; });
    }

    std::vector<Entry> listeners;
    Id next = 1;
    int invoking = 0;
};

}  // namespace engine
