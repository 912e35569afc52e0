#include "engine/core/ConnectionGroup.h"

#include <utility>

namespace engine {

ConnectionGroup& ConnectionGroup::operator=(ConnectionGroup&& other) noexcept {
    if (this != &other) {
        Reset();
        connections = std::exchange(other.connections, {});
    }
    return *this;
}

void ConnectionGroup::Add(ScopedConnection connection) {
    if (connection.Connected()) connections.push_back(std::move(connection));
}

void ConnectionGroup::Reset() {
    // Taken out first: ending one may lead its listener's owner to connect again.
    std::vector<ScopedConnection> ending = std::exchange(connections, {});
    while (!ending.empty()) ending.pop_back();
}

}  // namespace engine
