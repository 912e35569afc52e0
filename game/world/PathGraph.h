#pragma once
// The nodes of one area laid out flat for the path search: an index per
// node, its position, move cost and neighbour indices in arrays, and the
// search's per-node scratch, so a search chases no pointers and allocates
// nothing. Built once the nodes are linked; their links and move costs are
// read then and must stay as they are while the graph lives.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/Pathfinder.h"

namespace canopy {

class PathGraph {
public:
    // The nodes given and every node reachable from them through their
    // neighbour lists, in that order; null entries are left out. A node
    // belongs to one graph at a time: the one built last.
    explicit PathGraph(const std::vector<Pathfinder::INode*>& nodes);
    ~PathGraph();
    PathGraph(const PathGraph&) = delete;
    PathGraph& operator=(const PathGraph&) = delete;

    static constexpr std::int32_t NONE = -1;

    int Count() const { return static_cast<int>(nodes.size()); }
    // The node's index in this graph, or NONE.
    std::int32_t IndexOf(const Pathfinder::INode* node) const;
    // Null once the node is gone.
    Pathfinder::INode* Node(std::int32_t index) const { return nodes[static_cast<std::size_t>(index)]; }
    engine::Vector2 Position(std::int32_t index) const { return positions[static_cast<std::size_t>(index)]; }
    float MoveCost(std::int32_t index) const { return moveCosts[static_cast<std::size_t>(index)]; }
    // In the order of the node's neighbour list.
    std::span<const std::int32_t> Neighbours(std::int32_t index) const {
        const auto first = static_cast<std::size_t>(firstNeighbour[static_cast<std::size_t>(index)]);
        const auto end = static_cast<std::size_t>(firstNeighbour[static_cast<std::size_t>(index) + 1]);
        return std::span<const std::int32_t>(neighbours).subspan(first, end - first);
    }

    // Scratch of the path search, an entry per node: valid only while the
    // node's stamp is the graph's current one. One entry holds all the search
    // keeps of a node, so a neighbour's test reads one place.
    struct SearchScratch {
        struct Reached {
            std::uint32_t stamp;
            // The live record's score: what most neighbours are tested by.
            float score;
            // The node's live record.
            std::int32_t record;
            // The weighted straight-line distance to the target.
            float weightedHeuristic;
        };
        std::vector<Reached> reached;
    };
    SearchScratch& Scratch() { return scratch; }
    std::uint32_t Stamp() const { return stamp; }
    // Makes every node's scratch stale, for the next search.
    void NextSearch();
    // The move costs as the search adds them.
    const float* MoveCosts() const { return moveCosts.data(); }

private:
    friend class Pathfinder;
    // A node going away before the graph.
    void Forget(std::int32_t index) { nodes[static_cast<std::size_t>(index)] = nullptr; }

    std::vector<Pathfinder::INode*> nodes;
    std::vector<engine::Vector2> positions;
    std::vector<float> moveCosts;
    // Node i's neighbours are neighbours[firstNeighbour[i] .. firstNeighbour[i + 1]).
    std::vector<std::int32_t> firstNeighbour;
    std::vector<std::int32_t> neighbours;
    SearchScratch scratch;
    std::uint32_t stamp = 0;
};

}  // namespace canopy
