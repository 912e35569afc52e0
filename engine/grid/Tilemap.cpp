/*
 * Stores tile names in a hash map keyed by cell and works out the box around the set cells lazily.
 * Changes only mark the box as stale; the next CellBounds call scans the tiles once and keeps the
 * answer for later reads. That const read writes the cached members, so it counts as a write where
 * threads are concerned.
 */
#include "engine/grid/Tilemap.h"

#include <algorithm>
#include <cstdint>

namespace engine {

std::size_t Tilemap::CellHash::operator()(const Vector3Int& cell) const noexcept {
    // Cells are small and dense: mixing the three words is plenty.
    std::uint64_t h = static_cast<std::uint32_t>(cell.x);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(cell.y);
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(cell.z);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

void Tilemap::SetTile(const Vector3Int& cell, std::string tile) {
    tiles[cell] = std::move(tile);
    boundsDirty = true;
}

void Tilemap::ClearTile(const Vector3Int& cell) {
    // Erasing a cell that held no tile leaves the cached box valid, so no rescan is forced.
    if (tiles.erase(cell) != 0) boundsDirty = true;
}

void Tilemap::ClearAllTiles() {
    tiles.clear();
    bounds = BoundsInt{};
    boundsDirty = false;
}

bool Tilemap::HasTile(const Vector3Int& cell) const { return tiles.count(cell) != 0; }

const std::string& Tilemap::GetTile(const Vector3Int& cell) const {
    static const std::string none;
    const auto found = tiles.find(cell);
    return found == tiles.end() ? none : found->second;
}

BoundsInt Tilemap::CellBounds() const {
    if (!boundsDirty) return bounds;
    boundsDirty = false;
    if (tiles.empty()) {
        bounds = BoundsInt{};
        return bounds;
    }
    Vector3Int low = tiles.begin()->first;
    Vector3Int high = low;
    for (const auto& [cell, tile] : tiles) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    bounds.position = low;
    // Wide arithmetic: cells at both ends of the int range would overflow.
    const auto extent = [](int from, int to) {
        // Both end cells count, hence the + 1: cells -2 to 3 give 3 - (-2) + 1 = 6.
        const long long size = static_cast<long long>(to) - from + 1;
        return static_cast<int>(std::min<long long>(size, 0x7FFFFFFF));
    };
    bounds.size = Vector3Int(extent(low.x, high.x), extent(low.y, high.y), extent(low.z, high.z));
    return bounds;
}

}  // namespace engine
