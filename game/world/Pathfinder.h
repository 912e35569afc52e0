#pragma once
// Searches over graphs of nodes that know their neighbours: a best-first
// path search with a weighted straight-line heuristic, and a breadth-first
// collection of the nodes within a number of steps. The area tiles are its
// nodes.

#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace canopy {

class PathGraph;

class Pathfinder {
public:
    class INode {
    public:
        // Leaves its flat graph, if any.
        virtual ~INode();
        // The neighbours; entries may be null.
        virtual const std::vector<INode*>& Neighbors() const = 0;
        virtual engine::Vector2 Position() const = 0;
        virtual bool IsAccessable() const = 0;
        virtual int MoveCost() const = 0;

    private:
        friend class Pathfinder;
        friend class PathGraph;
        // Scratch of the path search: which search last reached this node
        // and the node's record in it, so a search needs no lookup table.
        mutable std::uint64_t searchStamp = 0;
        mutable std::int32_t searchRecord = -1;
        // The flat graph holding the node, and its index there.
        PathGraph* graph = nullptr;
        std::int32_t graphIndex = -1;
    };

    // How much the distance to the target counts against the distance
    // travelled: low, so the search stays close to the shortest path.
    static constexpr float HEURISTIC_WEIGHT = 0.3f;

    // A search record of the path search.
    struct Cell {
        INode* Node = nullptr;
        // The summed move cost from the start.
        float Distance = 0.0f;
        // The straight-line distance from the node to the target.
        float Heuristic = 0.0f;
        const Cell* Parent = nullptr;

        float Score() const { return ScoreOf(Distance, Heuristic); }
    };
    static float ScoreOf(float distance, float heuristic) { return distance + HEURISTIC_WEIGHT * heuristic; }

    using NodeCheck = std::function<bool(INode*)>;

    // The steps from start to target, the start itself left out: empty when
    // start is the target; when the target cannot be reached, the way to the
    // last node examined. When start and target lie in one PathGraph, the
    // search runs on its flat arrays, with the same result. Only the check filters nodes (IsAccessable is not
    // consulted), so callers pass it when blocked nodes matter. The check is
    // a plain test: it is asked only about neighbours whose new record would
    // be kept, since for the others its answer changes nothing.
    static std::vector<INode*> FindPath(INode* start, INode* target);
    static std::vector<INode*> FindPath(INode* start, INode* target, const NodeCheck& checkDelegate);

    // Start first, then the nodes of each further level up to `distance`
    // steps away, in the order they were reached. A neighbour the check
    // rejects is not kept as visited: it may be reached from another node.
    // Neighbours that are not of type T are passed over.
    template <class T>
    static std::vector<T*> FindNeighbours(T* start, int distance) {
        return FindNeighbours(start, distance, [](T*) { return true; });
    }
    template <class T, class Check>
    static std::vector<T*> FindNeighbours(T* start, int distance, Check&& checkDelegate);

    static float DistanceToTarget(const engine::Vector3& position1, const engine::Vector3& position2);

    // At the first entry of the cell's node whose score is greater than the
    // cell's, removes that entry and stops; entries that score lower or
    // equal are passed over.
    static void IsCellBetterThanInOpenList(std::vector<Cell>& list, const Cell& cell);

private:
    // Reaches the search scratch of the nodes.
    struct StampedRecords;

    template <class T>
    static T* AsNode(INode* node) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, INode>)
            return node;
        else
            return dynamic_cast<T*>(node);
    }
};

template <class T, class Check>
std::vector<T*> Pathfinder::FindNeighbours(T* start, int distance, Check&& checkDelegate) {
    static_assert(std::is_base_of_v<INode, T>, "FindNeighbours searches path nodes");
    std::vector<T*> result;
    if (!start) return result;
    // A null entry marks the end of a level.
    std::deque<T*> queue{start, nullptr};
    std::unordered_set<const INode*> visited{start};
    int level = 0;
    while (!queue.empty()) {
        T* entry = queue.front();
        queue.pop_front();
        if (!entry) {
            queue.push_back(nullptr);
            ++level;
            // Nothing was queued for the next level.
            if (!queue.front()) break;
            continue;
        }
        if (level > distance) break;
        result.push_back(entry);
        for (INode* neighbour : entry->Neighbors()) {
            T* node = neighbour ? AsNode<T>(neighbour) : nullptr;
            if (!node || visited.count(node) != 0) continue;
            if (!checkDelegate(node)) continue;
            queue.push_back(node);
            visited.insert(node);
        }
    }
    return result;
}

}  // namespace canopy
