/*
 * Tests Pathfinder's neighbourhood search, path search and scoring on small graphs whose nodes
 * carry names, so that expected results read as lists of names. Graph owns the nodes and links
 * them, Line builds the straight chain several tests use, and Names turns a result back into
 * names. Fixed graphs pin down order, detours, refused nodes and missing arguments. Random graphs
 * have no expected path written down; there ReferenceFindPath, a plain search over lists, supplies
 * it with the same check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/world/Pathfinder.h"
#include "game/world/Tile.h"

namespace {

using canopy::Pathfinder;
using INode = Pathfinder::INode;

struct Node : INode {
    Node(std::string name, float x, float y, int cost = 1) : name(std::move(name)), position(x, y), cost(cost) {}
    const std::vector<INode*>& Neighbors() const override { return neighbors; }
    engine::Vector2 Position() const override { return position; }
    bool IsAccessable() const override { return accessible; }
    int MoveCost() const override { return cost; }

    std::string name;
    engine::Vector2 position;
    int cost;
    bool accessible = true;
    std::vector<INode*> neighbors;
};

// Nodes by name, linked both ways with Link.
struct Graph {
    // Nodes sit on the heap, so the returned reference and the neighbour pointers stay valid while
    // the vector grows. A name used twice is accepted, and lookups then find the first node only.
    Node& Add(const std::string& name, float x, float y, int cost = 1) {
        nodes.push_back(std::make_unique<Node>(name, x, y, cost));
        return *nodes.back();
    }
    Node& operator[](const std::string& name) {
        for (auto& node : nodes)
            if (node->name == name) return *node;
        throw std::out_of_range(name);
    }
    // Appends to both lists, so the order of the Link calls is the order in which a search meets
    // the neighbours. Several expected results depend on it.
    void Link(const std::string& a, const std::string& b) {
        (*this)[a].neighbors.push_back(&(*this)[b]);
        (*this)[b].neighbors.push_back(&(*this)[a]);
    }
    std::vector<std::unique_ptr<Node>> nodes;
};

// Node i stands at (i, 0) and costs 1, so steps, distance and cost agree. The links survive the
// return, since the nodes themselves do not move.
Graph Line(const std::vector<std::string>& names) {
    Graph graph;
    for (std::size_t i = 0; i < names.size(); ++i) graph.Add(names[i], static_cast<float>(i), 0.0f);
    for (std::size_t i = 1; i < names.size(); ++i) graph.Link(names[i - 1], names[i]);
    return graph;
}

template <class T>
std::vector<std::string> Names(const std::vector<T*>& nodes) {
    std::vector<std::string> names;
    for (const T* node : nodes) names.push_back(static_cast<const Node*>(static_cast<const INode*>(node))->name);
    return names;
}

// The search written out with plain lists, step by step, to hold the real
// one against.
std::vector<INode*> ReferenceFindPath(INode* start, INode* target, const Pathfinder::NodeCheck& check) {
    const auto flat = [](const INode* node) { return engine::Vector3(node->Position(), 0.0f); };
    // Owns every cell made during the search. The lists and Parent hold bare pointers, so a cell
    // erased from a list must live on here, since a path may still lead through it.
    std::vector<std::unique_ptr<Pathfinder::Cell>> arena;
    const auto make = [&](INode* node, float distance, const Pathfinder::Cell* parent) {
        arena.push_back(std::make_unique<Pathfinder::Cell>(
            Pathfinder::Cell{node, distance, Pathfinder::DistanceToTarget(flat(node), flat(target)), parent}));
        return arena.back().get();
    };
    // Removes the first cell of the same node with a strictly higher score. An equal one stays, so
    // of two equally good ways the one found first wins.
    const auto better = [](std::vector<Pathfinder::Cell*>& list, const Pathfinder::Cell& cell) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->Node == cell.Node && (*it)->Score() > cell.Score()) {
                list.erase(it);
                return;
            }
    };
    const auto holds = [](const std::vector<Pathfinder::Cell*>& list, const INode* node) {
        return std::any_of(list.begin(), list.end(), [node](const auto* cell) { return cell->Node == node; });
    };
    std::vector<Pathfinder::Cell*> open{make(start, 0.0f, nullptr)};
    std::vector<Pathfinder::Cell*> closed;
    Pathfinder::Cell* current = nullptr;
    // When open runs empty before the target turns up, current stays at the last cell expanded and
    // the path leads there. The real search must give that same partial path, not an empty list.
    while (!open.empty()) {
        current = open.front();
        if (current->Node == target) break;
        open.erase(open.begin());
        closed.push_back(current);
        for (INode* neighbour : current->Node->Neighbors()) {
            if (!neighbour || (check && !check(neighbour))) continue;
            Pathfinder::Cell* cell = make(neighbour, current->Distance + neighbour->MoveCost(), nullptr);
            // Dropping a worse cell from either list lets the new one in, and a closed node is
            // reopened this way. If a cell at least as good remains, the new one is discarded. A
            // cell at score 6.15 gives way to one at 2.15, but not to another at 6.15.
            better(open, *cell);
            better(closed, *cell);
            if (!holds(open, neighbour) && !holds(closed, neighbour)) {
                cell->Parent = current;
                open.push_back(cell);
            }
        }
        // The sort must be stable: cells with equal scores keep the order in which they were
        // added, and that decides between equally good paths.
        std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->Score() < b->Score(); });
    }
    std::vector<INode*> path;
    // Among the listed cells only the start's has no parent, so the walk stops there and leaves
    // the start out; if it is also the target, the path is empty.
    for (const Pathfinder::Cell* cell = current; cell && cell->Parent; cell = cell->Parent) path.push_back(cell->Node);
    std::reverse(path.begin(), path.end());
    return path;
}

TEST(PathfinderTest, FindNeighboursWithinSteps) {
    struct Case {
        const char* what;
        int distance;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"distance 0: only the start", 0, {"a"}},
        {"one step on a line of three", 1, {"a", "b"}},
        {"two steps", 2, {"a", "b", "c"}},
        {"more steps than the line has", 9, {"a", "b", "c"}},
        {"a negative distance: not even the start", -1, {}},
    };
    for (const Case& c : cases) {
        Graph line = Line({"a", "b", "c"});
        EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&line["a"], c.distance)), c.expected) << c.what;
    }
}

TEST(PathfinderTest, FindNeighboursGoesLevelByLevelInNeighbourOrder) {
    //   a - b - d
    //   |       |
    //   c ----- e - f
    Graph graph;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) graph.Add(name, 0.0f, 0.0f);
    graph.Link("a", "b");
    graph.Link("a", "c");
    graph.Link("b", "d");
    graph.Link("c", "e");
    graph.Link("d", "e");
    graph.Link("e", "f");
    // From a, level 1 gives b and c in link order; b then adds d and c adds e. The link between d
    // and e changes nothing, since both are already found. f is three steps away and appears only
    // in the next call.
    EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&graph["a"], 2)), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&graph["a"], 3)),
              (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    // Null entries in a neighbour list are passed over.
    graph["a"].neighbors.insert(graph["a"].neighbors.begin(), nullptr);
    EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&graph["a"], 1)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PathfinderTest, FindNeighboursTestsARejectedNodeAgainFromElsewhere) {
    //   a - b - x
    //   |       |
    //   c ----- d
    Graph graph;
    for (const char* name : {"a", "b", "x", "c", "d"}) graph.Add(name, 0.0f, 0.0f);
    graph.Link("a", "b");
    graph.Link("b", "x");
    graph.Link("a", "c");
    graph.Link("c", "d");
    graph.Link("d", "x");
    // x is refused when reached from b, accepted later.
    int asked = 0;
    const auto check = [&](INode* node) {
        if (static_cast<Node*>(node)->name != "x") return true;
        return ++asked > 1;
    };
    // x is two steps away through b, where it is refused, and three through d, where it is taken.
    // The limit of 3 is just enough for that second try, and a refusal must not mark x as visited.
    EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&graph["a"], 3, check)),
              (std::vector<std::string>{"a", "b", "c", "d", "x"}));
    EXPECT_EQ(asked, 2);
    // The start itself is never tested.
    const auto refuseAll = [](INode*) { return false; };
    EXPECT_EQ(Names(Pathfinder::FindNeighbours<INode>(&graph["a"], 3, refuseAll)), (std::vector<std::string>{"a"}));
}

TEST(PathfinderTest, FindNeighboursKeepsTheNodeType) {
    canopy::Tile a(engine::Vector2(0.0f, 0.0f)), b(engine::Vector2(1.0f, 0.0f)), c(engine::Vector2(2.0f, 0.0f));
    a.SetNeighbors(&b, nullptr, nullptr, nullptr, nullptr, nullptr);
    b.SetNeighbors(&c, nullptr, nullptr, &a, nullptr, nullptr);
    c.SetNeighbors(nullptr, nullptr, nullptr, &b, nullptr, nullptr);
    // The element type follows from the argument: a Tile pointer goes in and Tile pointers come
    // out, so Quality can be changed without a cast. The change reaches c itself, as the list
    // points to the original tiles.
    std::vector<canopy::Tile*> tiles = Pathfinder::FindNeighbours(&a, 4);
    EXPECT_EQ(tiles, (std::vector<canopy::Tile*>{&a, &b, &c}));
    for (canopy::Tile* tile : tiles) tile->Quality += 1;
    EXPECT_EQ(c.Quality, 1);
    b.IsOccupied = true;
    const auto accessible = [](canopy::Tile* tile) { return tile->IsAccessable(); };
    // Occupying b also drops c, because c can be reached only through b.
    EXPECT_EQ(Pathfinder::FindNeighbours(&a, 4, accessible), (std::vector<canopy::Tile*>{&a}));
}

TEST(PathfinderTest, FindPathOnALine) {
    struct Case {
        const char* what;
        std::string from, to, rejected;
        std::vector<std::string> expected;
    };
    // A refused c leaves b as the last node examined, so the path is just b. A refused b leaves
    // the start itself, which no path contains.
    const Case cases[] = {
        {"between neighbours: the target alone", "a", "b", "", {"b"}},
        {"along the line, the start left out", "a", "d", "", {"b", "c", "d"}},
        {"backwards", "d", "a", "", {"c", "b", "a"}},
        {"start is target: nothing to walk", "c", "c", "", {}},
        {"blocked at c: the way to the last node examined", "a", "d", "c", {"b"}},
        {"blocked at b: nowhere to go", "a", "d", "b", {}},
    };
    for (const Case& c : cases) {
        Graph line = Line({"a", "b", "c", "d"});
        const auto check = [&](INode* node) { return static_cast<Node*>(node)->name != c.rejected; };
        EXPECT_EQ(Names(Pathfinder::FindPath(&line[c.from], &line[c.to], check)), c.expected) << c.what;
    }
}

TEST(PathfinderTest, FindPathIgnoresAccessibilityUnlessTheCheckAsks) {
    Graph line = Line({"a", "b", "c"});
    line["b"].accessible = false;
    EXPECT_EQ(Names(Pathfinder::FindPath(&line["a"], &line["c"])), (std::vector<std::string>{"b", "c"}));
    const auto accessible = [](INode* node) { return node->IsAccessable(); };
    EXPECT_EQ(Names(Pathfinder::FindPath(&line["a"], &line["c"], accessible)), (std::vector<std::string>{}));
}

TEST(PathfinderTest, FindPathTakesTheCheaperDetour) {
    //   a - b (cost 10) - d
    //   |                 |
    //   c ------- e ------+   (cost 1 each)
    Graph graph;
    graph.Add("a", 0.0f, 0.0f);
    graph.Add("b", 1.0f, 0.0f, 10);
    graph.Add("c", 1.0f, -1.0f);
    graph.Add("e", 2.0f, -1.0f);
    graph.Add("d", 3.0f, 0.0f);
    graph.Link("a", "b");
    graph.Link("b", "d");
    graph.Link("a", "c");
    graph.Link("c", "e");
    graph.Link("e", "d");
    // Entering a node costs its MoveCost, and the start's own cost does not count: through b the
    // way costs 10 + 1 = 11, through c and e 1 + 1 + 1 = 3. b scores 10 + 0.3 * 2 = 10.6, so d is
    // taken at 3 before b is expanded.
    EXPECT_EQ(Names(Pathfinder::FindPath(&graph["a"], &graph["d"])), (std::vector<std::string>{"c", "e", "d"}));
}

TEST(PathfinderTest, FindPathReplacesACellWithABetterOne) {
    // x lies near the target and is expanded first, so b is first reached
    // through it at distance 6; c, expanded next, reaches b at distance 2,
    // and the path must use that better record.
    //   a - x (cost 5) - b - t
    //   |                |
    //   c ---------------+
    Graph graph;
    graph.Add("a", 0.0f, 0.0f);
    // x scores 5 + 0.3 * 1 = 5.3 and c scores 1 + 0.3 * 15 = 5.5, so x goes first. Moving either
    // node can turn that order round, and the replacement would no longer be tested.
    graph.Add("x", 19.0f, 0.0f, 5);
    graph.Add("c", 5.0f, 0.0f);
    graph.Add("b", 19.5f, 0.0f);
    graph.Add("t", 20.0f, 0.0f);
    graph.Link("a", "x");
    graph.Link("a", "c");
    graph.Link("x", "b");
    graph.Link("c", "b");
    graph.Link("b", "t");
    const auto path = Pathfinder::FindPath(&graph["a"], &graph["t"]);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"c", "b", "t"}));
    EXPECT_EQ(Names(path), Names(ReferenceFindPath(&graph["a"], &graph["t"], {})));
}

TEST(PathfinderTest, FindPathAgreesWithTheStepByStepSearchOnRandomGraphs) {
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<float> coordinate(0.0f, 10.0f);
    std::uniform_int_distribution<int> cost(0, 5);
    for (int round = 0; round < 300; ++round) {
        Graph graph;
        // Gives 2 to 31 nodes with twice as many one-way links. The target may be out of reach,
        // and then the partial paths are compared.
        const int count = 2 + round % 30;
        for (int i = 0; i < count; ++i) graph.Add(std::to_string(i), coordinate(random), coordinate(random), cost(random));
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int edges = count * 2; edges-- > 0;) {
            const int a = pick(random), b = pick(random);
            // One-way links and self-links too: the search must not care.
            graph[std::to_string(a)].neighbors.push_back(&graph[std::to_string(b)]);
        }
        const int rejected = pick(random);
        // Only every third round refuses a node, which may be the target or even the start.
        const auto check = [&](INode* node) { return round % 3 != 0 || static_cast<Node*>(node)->name != std::to_string(rejected); };
        INode* start = &graph[std::to_string(pick(random))];
        INode* target = &graph[std::to_string(pick(random))];
        EXPECT_EQ(Names(Pathfinder::FindPath(start, target, check)), Names(ReferenceFindPath(start, target, check)))
            << "round " << round;
    }
}

TEST(PathfinderTest, ASearchStartedFromACheckDoesNotDisturbTheRunningOne) {
    Graph line = Line({"a", "b", "c", "d", "e"});
    std::vector<std::vector<std::string>> inner;
    const auto check = [&](INode* node) {
        // Searches over the same nodes while the outer search runs.
        inner.push_back(Names(Pathfinder::FindPath(&line["e"], node)));
        return true;
    };
    EXPECT_EQ(Names(Pathfinder::FindPath(&line["a"], &line["e"], check)),
              (std::vector<std::string>{"b", "c", "d", "e"}));
    // Each node is asked about once: a neighbour whose record stays is passed over, so b's link
    // back to a adds no entry. ReferenceFindPath asks before it looks at its lists and would call
    // the check more often, so the two cannot be compared by calls.
    EXPECT_EQ(inner, (std::vector<std::vector<std::string>>{
                         {"d", "c", "b"}, {"d", "c"}, {"d"}, {}}));
    // And the next search starts clean.
    EXPECT_EQ(Names(Pathfinder::FindPath(&line["a"], &line["c"])), (std::vector<std::string>{"b", "c"}));
}

TEST(PathfinderTest, FindPathWithoutStartOrTargetFindsNothing) {
    Graph line = Line({"a", "b"});
    EXPECT_TRUE(Pathfinder::FindPath(nullptr, &line["b"]).empty());
    EXPECT_TRUE(Pathfinder::FindPath(&line["a"], nullptr).empty());
    EXPECT_TRUE(Pathfinder::FindNeighbours<INode>(nullptr, 3).empty());
}

TEST(PathfinderTest, ScoreWeighsTheHeuristicLightly) {
    const Pathfinder::Cell cell{nullptr, 2.0f, 10.0f, nullptr};
    // A distance of 2 with 10 still to go gives 2 + 3 = 5, so one unit travelled weighs more than
    // three units of estimate.
    EXPECT_FLOAT_EQ(cell.Score(), 2.0f + 0.3f * 10.0f);
    EXPECT_FLOAT_EQ(Pathfinder::DistanceToTarget({0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}), 5.0f);
    EXPECT_FLOAT_EQ(Pathfinder::DistanceToTarget({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}), 0.0f);
}

TEST(PathfinderTest, IsCellBetterThanInOpenListRemovesTheFirstWorseEntryOfTheNode) {
    Node a("a", 0.0f, 0.0f), b("b", 0.0f, 0.0f);
    using Cell = Pathfinder::Cell;
    struct Case {
        const char* what;
        std::vector<Cell> list;
        Cell cell;
        std::vector<float> remainingScores;
    };
    // With the new cell at 3, the list 1, 3, 7, 8 loses only 7. In the last case the old cell
    // scores 0 + 0.3 * 10 = 3, which is above 2.9, so it goes although its distance is smaller.
    const Case cases[] = {
        {"a worse entry of the node goes", {{&a, 5.0f, 0.0f, nullptr}}, {&a, 3.0f, 0.0f, nullptr}, {}},
        {"an equal one stays", {{&a, 3.0f, 0.0f, nullptr}}, {&a, 3.0f, 0.0f, nullptr}, {3.0f}},
        {"a better one stays", {{&a, 1.0f, 0.0f, nullptr}}, {&a, 3.0f, 0.0f, nullptr}, {1.0f}},
        {"other nodes are not looked at", {{&b, 9.0f, 0.0f, nullptr}}, {&a, 3.0f, 0.0f, nullptr}, {9.0f}},
        {"better and equal entries are passed over, only the first worse one goes",
         {{&a, 1.0f, 0.0f, nullptr}, {&a, 3.0f, 0.0f, nullptr}, {&a, 7.0f, 0.0f, nullptr}, {&a, 8.0f, 0.0f, nullptr}},
         {&a, 3.0f, 0.0f, nullptr},
         {1.0f, 3.0f, 8.0f}},
        {"the heuristic counts at 0.3", {{&a, 0.0f, 10.0f, nullptr}}, {&a, 2.9f, 0.0f, nullptr}, {}},
    };
    for (const Case& c : cases) {
        // The call edits the list in place, so it gets a copy. Reading the scores in list order
        // also shows that the remaining entries kept their order.
        std::vector<Cell> list = c.list;
        Pathfinder::IsCellBetterThanInOpenList(list, c.cell);
        std::vector<float> scores;
        for (const Cell& entry : list) scores.push_back(entry.Score());
        EXPECT_EQ(scores, c.remainingScores) << c.what;
    }
}

}  // namespace
