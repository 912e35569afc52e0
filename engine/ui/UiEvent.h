#pragma once
// A plain multicast event of the UI widgets: listeners run synchronously in
// the order they were added; one removed while the event runs is not called
// any more, one added while it runs is first called next time.
//
//   UiEvent<bool> changed;
//   auto id = changed.Add([](bool on) { ... });
//   changed.Invoke(true);
//   changed.Remove(id);
//
// Connect adds a listener and returns a ScopedConnection that removes it when
// reset or destroyed; the token holds the event weakly, so it may outlive it.
// A moved event keeps its tokens; a copy has the listeners but none of the tokens.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ScopedConnection.h"

namespace engine {

template <class... Args> class UiEvent {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : listeners(other.listeners), next(other.next) {}
    UiEvent(UiEvent&& other) noexcept
        : listeners(std::move(other.listeners)), next(other.next), self(std::move(other.self)) {
        if (self) *self = this;
    }
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            listeners = other.listeners;
            next = other.next;
            self.reset();
        }
        return *this;
    }
    UiEvent& operator=(UiEvent&& other) noexcept {
        if (this != &other) {
            listeners = std::move(other.listeners);
            next = other.next;
            self = std::move(other.self);
            if (self) *self = this;
        }
        return *this;
    }
    ~UiEvent() = default;

    Id Add(Listener listener) {
        if (!listener) return 0;
        const Id id = next++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    // Adds the listener and returns the token that removes it; empty when
    // nothing was added.
    [[nodiscard]] ScopedConnection Connect(Listener listener) {
        const Id id = Add(std::move(listener));
        if (id == 0) return {};
        if (!self) self = std::make_shared<UiEvent*>(this);
        return ScopedConnection([event = std::weak_ptr<UiEvent*>(self), id] {
            if (const std::shared_ptr<UiEvent*> alive = event.lock()) (*alive)->Remove(id);
        });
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
    std::shared_ptr<UiEvent*> self;  // what Connect's tokens reach the event through
};

}  // namespace engine
