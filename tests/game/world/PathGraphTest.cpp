/*
 * Runs Pathfinder::FindPath over nodes held by a PathGraph and compares the paths, as lists of
 * node ids, with those ReferencePathfinder finds. HexArea and LooseGraph build the random graphs,
 * and Starts turns the owned nodes into the raw pointers a PathGraph is built from. The graph is
 * not handed to FindPath, so a test only has to keep it alive while it searches. Further tests
 * cover small fixed cases, nodes that change graphs or are destroyed, and a search started inside
 * another search's check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/world/PathGraph.h"
#include "game/world/Pathfinder.h"
#include "game/world/ReferencePathfinder.h"

namespace {

using canopy::PathGraph;
using canopy::Pathfinder;
using canopy::testing::ReferencePathfinder;
using INode = Pathfinder::INode;

// The neighbour pointers own nothing; the Nodes vector or a local variable keeps the nodes alive.
// A blocked node stays in its neighbours' lists, so a search without a check walks through it.
struct Node : INode {
    Node(int id, engine::Vector2 position, int cost) : id(id), position(position), cost(cost) {}
    const std::vector<INode*>& Neighbors() const override { return neighbors; }
    engine::Vector2 Position() const override { return position; }
    bool IsAccessable() const override { return !blocked; }
    int MoveCost() const override { return cost; }

    int id;
    engine::Vector2 position;
    int cost;
    bool blocked = false;
    std::vector<INode*> neighbors;
};

using Nodes = std::vector<std::unique_ptr<Node>>;

std::vector<int> Ids(const std::vector<INode*>& path) {
    std::vector<int> ids;
    // A null entry becomes -1, an id no node here uses, so it shows up in a comparison instead of
    // crashing. The cast holds because the paths contain only this file's Node objects.
    for (const INode* node : path) ids.push_back(node ? static_cast<const Node*>(node)->id : -1);
    return ids;
}

const Pathfinder::NodeCheck ACCESSIBLE = [](INode* node) { return node->IsAccessable(); };

// A hex area with holes, linked as the forest links its tiles, with move
// costs from 0 up: a cost of 0 makes the weighted straight line overrate
// the way, so closed nodes get cheaper ways.
Nodes HexArea(std::mt19937& random, int width, int height) {
    std::uniform_int_distribution<int> cost(0, 4);
    std::bernoulli_distribution hole(0.1), blocked(0.2);
    std::vector<Node*> cells(static_cast<std::size_t>(width * height), nullptr);
    Nodes nodes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A hole leaves its cell null and uses up no id, so ids follow the order of creation
            // and equal the index in nodes, not the cell number.
            if (hole(random)) continue;
            nodes.push_back(std::make_unique<Node>(static_cast<int>(nodes.size()),
                                                   engine::Vector2(static_cast<float>(x), static_cast<float>(y)), cost(random)));
            nodes.back()->blocked = blocked(random);
            cells[static_cast<std::size_t>(y * width + x)] = nodes.back().get();
        }
    const auto at = [&](int x, int y) -> INode* {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return cells[static_cast<std::size_t>(y * width + x)];
    };
    for (const auto& node : nodes) {
        const int x = static_cast<int>(node->position.x), y = static_cast<int>(node->position.y);
        const bool odd = y % 2 != 0;
        // Rows are shifted against each other, so the diagonal neighbours depend on the row's
        // parity. One of them is listed twice: node (2, 1) names (3, 2) first and last, node (2,
        // 2) names (1, 1) first and fifth. The order matters, because equal scores are settled by
        // which node was found first.
        for (INode* neighbour : {odd ? at(x + 1, y + 1) : at(x - 1, y - 1), at(x - 1, y), at(x + 1, y),
                                 odd ? at(x + 1, y - 1) : at(x, y - 1), odd ? at(x, y - 1) : at(x - 1, y - 1),
                                 odd ? at(x, y + 1) : at(x - 1, y + 1), odd ? at(x + 1, y + 1) : at(x, y + 1)})
            if (neighbour) node->neighbors.push_back(neighbour);
    }
    return nodes;
}

// Nodes anywhere, linked at random: one-way links, self-links, the same
// neighbour twice and null entries included.
Nodes LooseGraph(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> coordinate(0.0f, 10.0f);
    std::uniform_int_distribution<int> cost(0, 5), pick(0, count - 1);
    std::bernoulli_distribution blocked(0.15), null(0.05);
    Nodes nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(std::make_unique<Node>(i, engine::Vector2(coordinate(random), coordinate(random)), cost(random)));
        nodes.back()->blocked = blocked(random);
    }
    for (int links = count * 3; links-- > 0;) {
        Node& from = *nodes[static_cast<std::size_t>(pick(random))];
        from.neighbors.push_back(null(random) ? nullptr : nodes[static_cast<std::size_t>(pick(random))].get());
    }
    return nodes;
}

std::vector<INode*> Starts(const Nodes& nodes) {
    std::vector<INode*> starts;
    for (const auto& node : nodes) starts.push_back(node.get());
    return starts;
}

TEST(PathGraphTest, SearchAgreesWithTheReferenceOnRandomGraphs) {
    std::mt19937 random(20261227u);
    ReferencePathfinder::Quirks quirks;
    int searches = 0;
    for (int round = 0; round < 400; ++round) {
        std::uniform_int_distribution<int> side(1, 24);
        Nodes nodes = round % 2 == 0 ? HexArea(random, side(random), side(random)) : LooseGraph(random, 2 + round % 40);
        // An area can consist of holes alone; going on would make nodes.size() - 1 wrap round to a
        // huge upper bound.
        if (nodes.empty()) continue;
        const PathGraph graph(Starts(nodes));
        std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
        for (int search = 0; search < 5; ++search, ++searches) {
            INode* start = nodes[pick(random)].get();
            INode* target = nodes[pick(random)].get();
            // Blocked nodes matter only to a check that asks.
            const Pathfinder::NodeCheck check = search % 4 == 3 ? Pathfinder::NodeCheck() : ACCESSIBLE;
            ASSERT_EQ(Ids(Pathfinder::FindPath(start, target, check)),
                      Ids(ReferencePathfinder::FindPath(start, target, check, &quirks)))
                << "round " << round << ", search " << search;
        }
    }
    // The cases reach the quirks the search must keep.
    EXPECT_GT(searches, 1500);
    // Without these floors the paths could agree merely because the random graphs never reopened a
    // closed node or always reached the target.
    EXPECT_GT(quirks.reopenedClosed, 10);
    EXPECT_GT(quirks.targetUnreached, 200);
}

TEST(PathGraphTest, EdgeCasesMatchTheReference) {
    // A line 0 - 1 - 2 - 3 and an island 4.
    Nodes nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(std::make_unique<Node>(i, engine::Vector2(static_cast<float>(i), 0.0f), 1));
    for (int i = 1; i < 4; ++i) {
        nodes[static_cast<std::size_t>(i - 1)]->neighbors.push_back(nodes[static_cast<std::size_t>(i)].get());
        nodes[static_cast<std::size_t>(i)]->neighbors.push_back(nodes[static_cast<std::size_t>(i - 1)].get());
    }
    // Linked one way from node 3 and absent from nodes, so the graph can learn of it only through
    // a neighbour list. That makes the count of 6 below: ids 0 to 4 and this one.
    Node outside(9, engine::Vector2(3.0f, 1.0f), 1);
    nodes[3]->neighbors.push_back(&outside);
    const PathGraph graph({nodes[0].get(), nodes[4].get()});
    struct Case {
        const char* what;
        int from, to, blocked;
        std::vector<int> expected;
    };
    // With node 1 blocked, the start is the last node examined, and no path contains the start, so
    // the result is empty. For the island the search runs through 1, 2 and 3 into the dead end 9,
    // and the path leads there.
    const Case cases[] = {
        {"start is target: nothing to walk", 2, 2, -1, {}},
        {"along the line", 0, 3, -1, {1, 2, 3}},
        {"blocked target: the way to the last node examined", 0, 3, 3, {1, 2}},
        {"blocked on the way: the way to the last node examined", 0, 3, 1, {}},
        {"an island: the way to the last node examined", 0, 4, -1, {1, 2, 3, 9}},
        {"a node reached only through the lists belongs to the graph", 0, 9, -1, {1, 2, 3, 9}},
    };
    EXPECT_EQ(graph.Count(), 6);
    for (const Case& c : cases) {
        // Sets the flag on each node anew, so no case inherits a block; -1 matches no id and
        // clears them all.
        for (const auto& node : nodes) node->blocked = node->id == c.blocked;
        INode* from = nodes[static_cast<std::size_t>(c.from)].get();
        INode* to = c.to == 9 ? static_cast<INode*>(&outside) : nodes[static_cast<std::size_t>(c.to)].get();
        const auto path = Pathfinder::FindPath(from, to, ACCESSIBLE);
        EXPECT_EQ(Ids(path), c.expected) << c.what;
        EXPECT_EQ(Ids(path), Ids(ReferencePathfinder::FindPath(from, to, ACCESSIBLE))) << c.what;
    }
}

TEST(PathGraphTest, NodesLeaveTheGraphThatGoesAndTheGraphForgetsNodesThatGo) {
    std::mt19937 random(7u);
    Nodes nodes = HexArea(random, 6, 6);
    INode* start = nodes.front().get();
    INode* target = nodes.back().get();
    const auto expected = Ids(ReferencePathfinder::FindPath(start, target, ACCESSIBLE));
    {
        const PathGraph first(Starts(nodes));
        EXPECT_EQ(first.IndexOf(start), 0);
        // The graph built last takes the nodes.
        const PathGraph second(Starts(nodes));
        EXPECT_EQ(first.IndexOf(start), PathGraph::NONE);
        EXPECT_EQ(second.IndexOf(start), 0);
        EXPECT_EQ(Ids(Pathfinder::FindPath(start, target, ACCESSIBLE)), expected);
    }
    // Searched without a graph once it is gone.
    EXPECT_EQ(Ids(Pathfinder::FindPath(start, target, ACCESSIBLE)), expected);

    const PathGraph graph(Starts(nodes));
    // Taken before pop_back, while the size still counts the node. Other nodes' lists can still
    // point at the destroyed node afterwards, so no search may follow here.
    const auto last = static_cast<std::int32_t>(nodes.size() - 1);
    nodes.pop_back();
    EXPECT_EQ(graph.Node(last), nullptr);
}

TEST(PathGraphTest, ASearchStartedFromACheckRunsBesideTheGraphSearch) {
    std::mt19937 random(11u);
    Nodes nodes = HexArea(random, 8, 8);
    const PathGraph graph(Starts(nodes));
    INode* start = nodes.front().get();
    INode* target = nodes.back().get();
    std::vector<std::vector<int>> inner, innerExpected;
    // Gives the same answers as ACCESSIBLE, so the outer path can be compared with a plain
    // reference search. Before answering it runs a whole search over the same nodes, which must
    // leave the outer one's state alone.
    const auto nested = [&](INode* node) {
        inner.push_back(Ids(Pathfinder::FindPath(target, node, ACCESSIBLE)));
        innerExpected.push_back(Ids(ReferencePathfinder::FindPath(target, node, ACCESSIBLE)));
        return node->IsAccessable();
    };
    EXPECT_EQ(Ids(Pathfinder::FindPath(start, target, nested)),
              Ids(ReferencePathfinder::FindPath(start, target, ACCESSIBLE)));
    // Two empty lists would compare equal, so this makes sure the check really ran.
    EXPECT_FALSE(inner.empty());
    EXPECT_EQ(inner, innerExpected);
}

}  // namespace
