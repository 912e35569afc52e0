#include "game/world/Pathfinder.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"

namespace canopy {

using INode = Pathfinder::INode;

// Finds a node's record through the scratch the node carries.
struct Pathfinder::StampedRecords {
    static constexpr std::int32_t NONE = -1;
    std::uint64_t stamp;

    std::int32_t Get(const INode* node) const { return node->searchStamp == stamp ? node->searchRecord : NONE; }
    void Set(const INode* node, std::int32_t record) const {
        node->searchStamp = stamp;
        node->searchRecord = record;
    }
};

namespace {

// The search keeps at most one record per node in its open and closed lists
// together: a neighbour is only appended when neither list holds its node,
// and a better record replaces the one held. So instead of scanning both
// lists, each node's live record is looked up directly, and the open list is
// a heap ordered by score, ties by insertion (as a stable sort of the list
// would order them).

constexpr std::int32_t NONE = -1;

// The same lookup through a table, for a search started while another runs
// (from a check): the nodes' scratch belongs to the outer one.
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
    Place place;
};

struct OpenEntry {
    float score;
    std::uint32_t order;
    std::int32_t record;
};

// std heaps keep the greatest first; the open list wants the lowest score.
struct ComesLater {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
        if (a.score != b.score) return a.score > b.score;
        return a.order > b.order;
    }
};

struct Buffers {
    std::vector<Record> records;
    std::vector<OpenEntry> open;
};

std::uint64_t lastStamp = 0;
int runningSearches = 0;
// Kept between searches so that their memory is reused.
Buffers sharedBuffers;

struct RunningSearch {
    RunningSearch() { ++runningSearches; }
    ~RunningSearch() { --runningSearches; }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;
};

engine::Vector3 Flat(const INode& node) {
    const engine::Vector2 position = node.Position();
    return engine::Vector3(position.x, position.y, 0.0f);
}

template <class Records>
std::vector<INode*> Search(INode* start, INode* target, const Pathfinder::NodeCheck& checkDelegate, Records& held,
                           Buffers& buffers) {
    std::vector<Record>& records = buffers.records;
    std::vector<OpenEntry>& open = buffers.open;
    records.clear();
    open.clear();
    const engine::Vector3 goal = Flat(*target);
    std::uint32_t order = 0;

    const auto append = [&](INode* node, float distance, float heuristic, std::int32_t parent) {
        const auto index = static_cast<std::int32_t>(records.size());
        const float score = Pathfinder::ScoreOf(distance, heuristic);
        records.push_back(Record{node, distance, heuristic, score, parent, Place::Open});
        open.push_back(OpenEntry{score, order++, index});
        std::push_heap(open.begin(), open.end(), ComesLater{});
        held.Set(node, index);
    };

    append(start, 0.0f, Pathfinder::DistanceToTarget(Flat(*start), goal), NONE);
    std::int32_t current = NONE;

    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), ComesLater{});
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
            const std::int32_t existing = held.Get(neighbour);
            float heuristic;
            if (existing != NONE) {
                Record& kept = records[static_cast<std::size_t>(existing)];
                // The same node and target: the same straight-line distance.
                heuristic = kept.heuristic;
                // Kept unless the new record scores strictly better.
                if (!(kept.score > Pathfinder::ScoreOf(distance, heuristic))) continue;
                kept.place = Place::Replaced;
            } else {
                heuristic = Pathfinder::DistanceToTarget(Flat(*neighbour), goal);
            }
            append(neighbour, distance, heuristic, current);
        }
    }

    std::vector<INode*> path;
    for (std::int32_t at = current; at != NONE;) {
        const Record& record = records[static_cast<std::size_t>(at)];
        // The start's record has no parent and is not part of the path.
        if (record.parent == NONE) break;
        path.push_back(record.node);
        at = record.parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<INode*> Pathfinder::FindPath(INode* start, INode* target) { return FindPath(start, target, NodeCheck()); }

std::vector<INode*> Pathfinder::FindPath(INode* start, INode* target, const NodeCheck& checkDelegate) {
    if (!start || !target) {
        engine::Log::Error("Pathfinder.FindPath needs a start and a target node");
        return {};
    }
    if (runningSearches == 0) {
        const RunningSearch running;
        StampedRecords held{++lastStamp};
        return Search(start, target, checkDelegate, held, sharedBuffers);
    }
    const RunningSearch running;
    TableRecords held;
    Buffers own;
    return Search(start, target, checkDelegate, held, own);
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
