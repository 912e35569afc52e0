#include "game/world/Pathfinder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/world/PathGraph.h"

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
    // The node's move cost, asked once per search.
    std::int32_t moveCost;
    Place place;
};

// An open list entry in one integer: the score's bits made to sort as
// unsigned numbers above the record's index. Records are appended in the
// order the search makes them, so the index also breaks ties by insertion.
using OpenEntry = std::uint64_t;

OpenEntry MakeEntry(float score, std::int32_t record) {
    std::uint32_t bits;
    std::memcpy(&bits, &score, sizeof bits);
    // Negative scores (from negative move costs) sort below the others.
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return (static_cast<std::uint64_t>(bits) << 32) | static_cast<std::uint32_t>(record);
}

std::int32_t RecordOf(OpenEntry entry) { return static_cast<std::int32_t>(entry & 0xFFFFFFFFu); }

// The open list: a binary min-heap of entries. Entries are all distinct, so
// any heap pops them in the same order; this one picks children without
// branches, as the comparisons of a search are hard to predict.
class OpenList {
public:
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    void Push(OpenEntry entry) {
        std::size_t hole = entries.size();
        entries.push_back(entry);
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (entries[parent] <= entry) break;
            entries[hole] = entries[parent];
            hole = parent;
        }
        entries[hole] = entry;
    }

    OpenEntry Pop() {
        const OpenEntry top = entries.front();
        const OpenEntry last = entries.back();
        entries.pop_back();
        const std::size_t count = entries.size();
        if (count == 0) return top;
        // The hole sinks to a leaf along the smaller children, then the last
        // entry rises from there to its place.
        std::size_t hole = 0;
        for (std::size_t child = 1; child < count; child = 2 * hole + 1) {
            const std::size_t right = child + 1;
            child += static_cast<std::size_t>(right < count && entries[right] < entries[child]);
            entries[hole] = entries[child];
            hole = child;
        }
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (entries[parent] <= last) break;
            entries[hole] = entries[parent];
            hole = parent;
        }
        entries[hole] = last;
        return top;
    }

private:
    std::vector<OpenEntry> entries;
};

struct Buffers {
    std::vector<Record> records;
    OpenList open;
};

// A record of the search on a flat graph. The rest of a node's live record
// (score, heuristic) sits in the graph's scratch, and an open-list entry is
// stale when its record is no longer its node's live one: each record is
// pushed once, so nothing else can be popped twice.
struct FlatRecord {
    std::int32_t node;
    std::int32_t parent;
    float distance;
};

struct FlatBuffers {
    std::vector<FlatRecord> records;
    OpenList open;
};

std::uint64_t lastStamp = 0;
int runningSearches = 0;
// Kept between searches so that their memory is reused.
Buffers sharedBuffers;
FlatBuffers sharedFlatBuffers;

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
    OpenList& open = buffers.open;
    records.clear();
    open.Clear();
    const engine::Vector3 goal = Flat(*target);

    const auto append = [&](INode* node, float distance, float heuristic, std::int32_t parent, std::int32_t moveCost) {
        const auto index = static_cast<std::int32_t>(records.size());
        const float score = Pathfinder::ScoreOf(distance, heuristic);
        records.push_back(Record{node, distance, heuristic, score, parent, moveCost, Place::Open});
        open.Push(MakeEntry(score, index));
        held.Set(node, index);
    };

    append(start, 0.0f, Pathfinder::DistanceToTarget(Flat(*start), goal), NONE, start->MoveCost());
    std::int32_t current = NONE;

    while (!open.Empty()) {
        const std::int32_t first = RecordOf(open.Pop());
        // A record replaced by a better one has left the open list already.
        if (records[static_cast<std::size_t>(first)].place != Place::Open) continue;

        current = first;
        INode* node = records[static_cast<std::size_t>(current)].node;
        if (node == target) break;
        records[static_cast<std::size_t>(current)].place = Place::Closed;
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
                // The same node and target: the same straight-line distance.
                heuristic = kept.heuristic;
                // Kept unless the new record scores strictly better. Then the
                // check could change nothing, so it is only asked below:
                // most neighbours have been reached before.
                if (!(kept.score > Pathfinder::ScoreOf(distance, heuristic))) continue;
            } else {
                heuristic = Pathfinder::DistanceToTarget(Flat(*neighbour), goal);
            }
            if (checkDelegate && !checkDelegate(neighbour)) continue;
            if (existing != NONE) records[static_cast<std::size_t>(existing)].place = Place::Replaced;
            append(neighbour, distance, heuristic, current, moveCost);
        }
    }

    std::size_t steps = 0;
    for (std::int32_t at = current; at != NONE && records[static_cast<std::size_t>(at)].parent != NONE;
         at = records[static_cast<std::size_t>(at)].parent)
        ++steps;
    std::vector<INode*> path;
    path.reserve(steps);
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

// The same search as above on the graph's arrays. Only the nodes' check is
// still asked through the node.
std::vector<INode*> SearchGraph(PathGraph& graph, std::int32_t start, std::int32_t target,
                                const Pathfinder::NodeCheck& checkDelegate, FlatBuffers& buffers) {
    std::vector<FlatRecord>& records = buffers.records;
    OpenList& open = buffers.open;
    records.clear();
    open.Clear();
    graph.NextSearch();
    const std::uint32_t stamp = graph.Stamp();
    PathGraph::SearchScratch& scratch = graph.Scratch();
    PathGraph::SearchScratch::Reached* const reached = scratch.reached.data();
    const float* const moveCosts = graph.MoveCosts();
    const engine::Vector2 goal = graph.Position(target);

    const auto append = [&](std::int32_t node, float distance, float weightedHeuristic, std::int32_t parent) {
        const auto index = static_cast<std::int32_t>(records.size());
        // As ScoreOf adds them.
        const float score = distance + weightedHeuristic;
        records.push_back(FlatRecord{node, parent, distance});
        open.Push(MakeEntry(score, index));
        reached[node] = {stamp, score, index, weightedHeuristic};
    };
    // DistanceToTarget in the plane: the third coordinates are both 0 and
    // add nothing to the sum.
    const auto weightedHeuristicOf = [&](std::int32_t node) {
        const engine::Vector2 away = goal - graph.Position(node);
        return Pathfinder::HEURISTIC_WEIGHT * std::sqrt(away.x * away.x + away.y * away.y);
    };

    append(start, 0.0f, weightedHeuristicOf(start), NONE);
    std::int32_t current = NONE;

    while (!open.Empty()) {
        const std::int32_t first = RecordOf(open.Pop());
        const FlatRecord expanded = records[static_cast<std::size_t>(first)];
        // A record replaced by a better one has left the open list already.
        if (reached[expanded.node].record != first) continue;

        current = first;
        if (expanded.node == target) break;

        for (const std::int32_t neighbour : graph.Neighbours(expanded.node)) {
            const float distance = expanded.distance + moveCosts[neighbour];
            float weightedHeuristic;
            const PathGraph::SearchScratch::Reached& kept = reached[neighbour];
            if (kept.stamp == stamp) {
                weightedHeuristic = kept.weightedHeuristic;
                // Kept unless the new record scores strictly better.
                if (!(kept.score > distance + weightedHeuristic)) continue;
            } else {
                weightedHeuristic = weightedHeuristicOf(neighbour);
            }
            INode* node = graph.Node(neighbour);
            if (!node || (checkDelegate && !checkDelegate(node))) continue;
            append(neighbour, distance, weightedHeuristic, current);
        }
    }

    std::size_t steps = 0;
    for (std::int32_t at = current; at != NONE && records[static_cast<std::size_t>(at)].parent != NONE;
         at = records[static_cast<std::size_t>(at)].parent)
        ++steps;
    std::vector<INode*> path(steps);
    for (std::int32_t at = current; steps > 0; at = records[static_cast<std::size_t>(at)].parent)
        path[--steps] = graph.Node(records[static_cast<std::size_t>(at)].node);
    return path;
}

}  // namespace

Pathfinder::INode::~INode() {
    if (graph) graph->Forget(graphIndex);
}

std::vector<INode*> Pathfinder::FindPath(INode* start, INode* target) { return FindPath(start, target, NodeCheck()); }

std::vector<INode*> Pathfinder::FindPath(INode* start, INode* target, const NodeCheck& checkDelegate) {
    if (!start || !target) {
        engine::Log::Error("Pathfinder.FindPath needs a start and a target node");
        return {};
    }
    if (runningSearches == 0) {
        const RunningSearch running;
        if (start->graph && start->graph == target->graph)
            return SearchGraph(*start->graph, start->graphIndex, target->graphIndex, checkDelegate, sharedFlatBuffers);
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
