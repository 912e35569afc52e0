#pragma once
// The subscriptions of one owner, ended together: when the owner is
// destroyed, or in one call where it stops listening (a state leaving,
// a view unlinking its model).

#include <cstddef>
#include <vector>

#include "engine/core/ScopedConnection.h"

namespace engine {

class ConnectionGroup {
public:
    ConnectionGroup() = default;
    ConnectionGroup(ConnectionGroup&&) noexcept = default;
    ConnectionGroup& operator=(ConnectionGroup&& other) noexcept;
    ConnectionGroup(const ConnectionGroup&) = delete;
    ConnectionGroup& operator=(const ConnectionGroup&) = delete;
    ~ConnectionGroup() { Reset(); }

    // Keeps the token; an empty one is dropped.
    void Add(ScopedConnection connection);
    ConnectionGroup& operator+=(ScopedConnection connection) {
        Add(std::move(connection));
        return *this;
    }
    // Ends every subscription, newest first.
    void Reset();

    std::size_t Size() const noexcept { return connections.size(); }
    bool Empty() const noexcept { return connections.empty(); }

private:
    std::vector<ScopedConnection> connections;
};

}  // namespace engine
