/*
 * Flattens linked nodes into arrays and claims each node by writing the graph and its index into
 * it. The constructor gathers positions, costs and neighbour ranges in one walk over a growing
 * list; the destructor releases only nodes still claimed by this graph. NextSearch outdates the
 * scratch by raising a single stamp.
 */
#include "game/world/PathGraph.h"

#include <algorithm>

namespace canopy {

using INode = Pathfinder::INode;

PathGraph::PathGraph(const std::vector<INode*>& given) {
    const auto add = [this](INode* node) {
        if (node->graph == this) return node->graphIndex;
        // The former graph's slot becomes null, so its searches skip the node from now on.
        if (node->graph) node->graph->Forget(node->graphIndex);
        node->graph = this;
        node->graphIndex = static_cast<std::int32_t>(nodes.size());
        nodes.push_back(node);
        return node->graphIndex;
    };
    for (INode* node : given)
        if (node) add(node);
    // With neighbour counts 2 and 1 the offsets become 0, 2, 3; the last one closes the final
    // node's range.
    firstNeighbour.push_back(0);
    // Nodes reached through the lists are appended, so this walks them too.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        INode* node = nodes[index];
        positions.push_back(node->Position());
        moveCosts.push_back(static_cast<float>(node->MoveCost()));
        for (INode* neighbour : node->Neighbors())
            if (neighbour) neighbours.push_back(add(neighbour));
        firstNeighbour.push_back(static_cast<std::int32_t>(neighbours.size()));
    }
    scratch.reached.assign(nodes.size(), SearchScratch::Reached{0u, 0.0f, NONE, 0.0f});
}

PathGraph::~PathGraph() {
    for (INode* node : nodes) {
        if (!node || node->graph != this) continue;
        node->graph = nullptr;
        node->graphIndex = NONE;
    }
}

std::int32_t PathGraph::IndexOf(const INode* node) const {
    return node && node->graph == this ? node->graphIndex : NONE;
}

void PathGraph::NextSearch() {
    if (++stamp != 0) return;
    // After four billion searches the stamps wrap: start them afresh.
    std::fill(scratch.reached.begin(), scratch.reached.end(), SearchScratch::Reached{0u, 0.0f, NONE, 0.0f});
    stamp = 1;
}

}  // namespace canopy
