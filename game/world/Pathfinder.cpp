#include "game/world/Pathfinder.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"

namespace canopy {
namespace {

// The search keeps at most one record per node in its open and closed lists
// together: a neighbour is only appended when neither list holds its node,
// and a better record replaces the one held. So instead of scanning both
// lists, each node's live record is found through this table, and the open
// list is a heap ordered by score (ties in no defined order, as in a sort).
class NodeTable {
public:
    static constexpr std::int32_t NONE = -1;

    explicit NodeTable(std::size_t expected) {
        std::size_t capacity = 64;
        while (capacity < expected * 2) capacity *= 2;
        slots.assign(capacity, Slot{});
    }

    // The record index held for the node, or NONE.
    std::int32_t& At(const Pathfinder::INode* node) {
        std::size_t i = Hash(node) & (slots.size() - 1);
        while (slots[i].node && slots[i].node != node) i = (i + 1) & (slots.size() - 1);
        if (!slots[i].node) {
            if ((used + 1) * 2 > slots.size()) {
                Grow();
                return At(node);
            }
            slots[i].node = node;
            slots[i].record = NONE;
            ++used;
        }
        return slots[i].record;
    }

private:
    struct Slot {
        const Pathfinder::INode* node = nullptr;
        std::int32_t record = NONE;
    };

    static std::size_t Hash(const Pathfinder::INode* node) {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node));
        const std::uint64_t mixed = (bits >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed ^ (mixed >> 32));
    }

    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        used = 0;
        for (const Slot& slot : old)
            if (slot.node) At(slot.node) = slot.record;
    }

    std::vector<Slot> slots;
    std::size_t used = 0;
};

enum class Place : std::uint8_t { Open, Closed, Replaced };

struct Record {
    Pathfinder::INode* node;
    float distance;
    float heuristic;
    std::int32_t parent;
    Place place;
};

struct OpenEntry {
    float score;
    std::uint32_t order;
    std::int32_t record;
};

// std heaps keep the greatest first; the open list wants the lowest score.
bool ComesLater(const OpenEntry& a, const OpenEntry& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.order > b.order;
}

engine::Vector3 Flat(const Pathfinder::INode& node) {
    const engine::Vector2 position = node.Position();
    return engine::Vector3(position.x, position.y, 0.0f);
}

}  // namespace

std::vector<Pathfinder::INode*> Pathfinder::FindPath(INode* start, INode* target) {
    return FindPath(start, target, NodeCheck());
}

std::vector<Pathfinder::INode*> Pathfinder::FindPath(INode* start, INode* target, const NodeCheck& checkDelegate) {
    std::vector<INode*> path;
    if (!start || !target) {
        engine::Log::Error("Pathfinder.FindPath needs a start and a target node");
        return path;
    }
    const engine::Vector3 goal = Flat(*target);

    std::vector<Record> records;
    records.reserve(256);
    std::vector<OpenEntry> open;
    open.reserve(64);
    NodeTable held(256);
    std::uint32_t order = 0;

    const auto append = [&](INode* node, float distance, float heuristic, std::int32_t parent) {
        const auto index = static_cast<std::int32_t>(records.size());
        records.push_back(Record{node, distance, heuristic, parent, Place::Open});
        open.push_back(OpenEntry{ScoreOf(distance, heuristic), order++, index});
        std::push_heap(open.begin(), open.end(), ComesLater);
        return index;
    };

    held.At(start) = append(start, 0.0f, DistanceToTarget(Flat(*start), goal), NodeTable::NONE);
    std::int32_t current = NodeTable::NONE;

    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), ComesLater);
        const std::int32_t first = open.back().record;
        open.pop_back();
        // A record replaced by a better one has left the open list already.
        if (records[static_cast<std::size_t>(first)].place != Place::Open) continue;

        current = first;
        INode* node = records[static_cast<std::size_t>(current)].node;
        if (node == target) break;
        records[static_cast<std::size_t>(current)].place = Place::Closed;
        const float travelled = records[static_cast<std::size_t>(current)].distance;

        for (INode* neighbour : node->Neighbors()) {
            if (!neighbour) continue;
            if (checkDelegate && !checkDelegate(neighbour)) continue;
            const float distance = travelled + static_cast<float>(neighbour->MoveCost());
            const float heuristic = DistanceToTarget(Flat(*neighbour), goal);
            std::int32_t& slot = held.At(neighbour);
            if (slot != NodeTable::NONE) {
                Record& existing = records[static_cast<std::size_t>(slot)];
                // Kept unless the new record scores strictly better.
                if (!(ScoreOf(existing.distance, existing.heuristic) > ScoreOf(distance, heuristic))) continue;
                existing.place = Place::Replaced;
            }
            slot = append(neighbour, distance, heuristic, current);
        }
    }

    for (std::int32_t at = current; at != NodeTable::NONE;) {
        const Record& record = records[static_cast<std::size_t>(at)];
        // The start's record has no parent and is not part of the path.
        if (record.parent == NodeTable::NONE) break;
        path.push_back(record.node);
        at = record.parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

float Pathfinder::DistanceToTarget(const engine::Vector3& position1, const engine::Vector3& position2) {
    return glm::distance(position1, position2);
}

void Pathfinder::IsCellBetterThanInOpenList(std::vector<Cell>& list, const Cell& cell) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Node == cell.Node && it->Score() > cell.Score()) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace canopy
