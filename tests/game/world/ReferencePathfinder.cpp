/*
 * Finds a path with a best-first search over a hash table and a binary heap, as the yardstick the
 * tests hold Pathfinder::FindPath against. Each accepted way to a node becomes a Record addressed
 * by its index; the table maps a node to its newest record, and the heap holds entries packed from
 * score and index. A better way does not overwrite the old record but marks it Replaced and
 * appends a new one, and the old heap entry is skipped when popped. The counters in Quirks tell a
 * test which special cases its graphs reached.
 */
#include "game/world/ReferencePathfinder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace canopy::testing {
namespace {

using INode = Pathfinder::INode;

constexpr std::int32_t NONE = -1;

struct TableRecords {
    std::unordered_map<const INode*, std::int32_t> records;

    std::int32_t Get(const INode* node) const {
        const auto found = records.find(node);
        return found == records.end() ? NONE : found->second;
    }
    void Set(const INode* node, std::int32_t record) { records[node] = record; }
};

enum class Place : std::uint8_t { Open, Closed, Replaced };

struct Record {
    INode* node;
    float distance;
    float heuristic;
    float score;
    std::int32_t parent;
    std::int32_t moveCost;
    Place place;
};

using OpenEntry = std::uint64_t;

// Packs the score above the record index so that plain integer order sorts by score, then by age.
// Flipping the sign bit of positive floats and all bits of negative ones makes them sort as
// unsigned numbers: 1.0 gives 0xBF800000, 2.0 gives 0xC0000000, -1.0 gives 0x407FFFFF. Equal
// scores fall to the lower index, the record made first.
OpenEntry MakeEntry(float score, std::int32_t record) {
    std::uint32_t bits;
    std::memcpy(&bits, &score, sizeof bits);
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (static_cast<std::uint64_t>(bits) << 32) | static_cast<std::uint32_t>(record);
}

std::int32_t RecordOf(OpenEntry entry) { return static_cast<std::int32_t>(entry & 0xFFFFFFFFu); }

engine::Vector3 Flat(const INode& node) {
    const engine::Vector2 position = node.Position();
    return engine::Vector3(position.x, position.y, 0.0f);
}

}  // namespace

std::vector<INode*> ReferencePathfinder::FindPath(INode* start, INode* target, const Pathfinder::NodeCheck& checkDelegate,
                                                  Quirks* quirks) {
    if (!start || !target) return {};
    Quirks ignored;
    Quirks& seen = quirks ? *quirks : ignored;
    TableRecords held;
    std::vector<Record> records;
    // Any heap pops distinct entries in the same order: a min-heap of them.
    std::vector<OpenEntry> open;
    const auto push = [&](OpenEntry entry) {
        open.push_back(entry);
        std::push_heap(open.begin(), open.end(), std::greater<>());
    };
    const auto pop = [&] {
        std::pop_heap(open.begin(), open.end(), std::greater<>());
        const OpenEntry top = open.back();
        open.pop_back();
        return top;
    };
    const engine::Vector3 goal = Flat(*target);

    const auto append = [&](INode* node, float distance, float heuristic, std::int32_t parent, std::int32_t moveCost) {
        const auto index = static_cast<std::int32_t>(records.size());
        const float score = Pathfinder::ScoreOf(distance, heuristic);
        records.push_back(Record{node, distance, heuristic, score, parent, moveCost, Place::Open});
        push(MakeEntry(score, index));
        held.Set(node, index);
    };

    append(start, 0.0f, Pathfinder::DistanceToTarget(Flat(*start), goal), NONE, start->MoveCost());
    std::int32_t current = NONE;
    bool reached = false;

    while (!open.empty()) {
        const std::int32_t first = RecordOf(pop());
        if (records[static_cast<std::size_t>(first)].place != Place::Open) continue;

        // Left as it is when the heap runs empty, so the path then leads to the last node
        // examined.
        current = first;
        INode* node = records[static_cast<std::size_t>(current)].node;
        if (node == target) {
            reached = true;
            break;
        }
        records[static_cast<std::size_t>(current)].place = Place::Closed;
        // Copied out, because append can move the vector's contents while the neighbours are
        // handled.
        const float travelled = records[static_cast<std::size_t>(current)].distance;

        for (INode* neighbour : node->Neighbors()) {
            if (!neighbour) continue;
            const std::int32_t existing = held.Get(neighbour);
            const std::int32_t moveCost =
                existing != NONE ? records[static_cast<std::size_t>(existing)].moveCost : neighbour->MoveCost();
            const float distance = travelled + static_cast<float>(moveCost);
            float heuristic;
            if (existing != NONE) {
                const Record& kept = records[static_cast<std::size_t>(existing)];
                heuristic = kept.heuristic;
                // Only a strictly better score goes on, so an equal way or a free self-link keeps
                // the old record. The check comes after this and is not asked about neighbours
                // whose record stays.
                if (!(kept.score > Pathfinder::ScoreOf(distance, heuristic))) continue;
            } else {
                heuristic = Pathfinder::DistanceToTarget(Flat(*neighbour), goal);
            }
            if (checkDelegate && !checkDelegate(neighbour)) continue;
            if (existing != NONE) {
                if (records[static_cast<std::size_t>(existing)].place == Place::Closed) ++seen.reopenedClosed;
                records[static_cast<std::size_t>(existing)].place = Place::Replaced;
            }
            append(neighbour, distance, heuristic, current, moveCost);
        }
    }
    if (!reached) ++seen.targetUnreached;

    std::vector<INode*> path;
    // Only the start's record has no parent; it ends the walk and is not added.
    for (std::int32_t at = current; at != NONE;) {
        const Record& record = records[static_cast<std::size_t>(at)];
        if (record.parent == NONE) break;
        path.push_back(record.node);
        at = record.parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace canopy::testing
