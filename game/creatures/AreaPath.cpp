/*
 * Turns a tile path search into world points for a character to walk through. The first forest
 * view with tiles under both places decides the answer, even if that answer is empty; later views
 * are tried only when a place is off its tiles or it has no graph.
 */
#include "game/creatures/AreaPath.h"

#include "engine/runtime/Runtime.h"
#include "game/views/ForestView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Pathfinder.h"
#include "game/world/Tile.h"

namespace canopy {

std::vector<engine::Vector3> AreaPath::Between(const engine::Vector3& from, const engine::Vector3& to) {
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>()) {
        const Forest* forest = view->Forest();
        const ForestGraph* graph = forest ? forest->Graph.get() : nullptr;
        if (!graph) continue;
        Tile* start = graph->GetTile(view->WorldToCell(from));
        Tile* goal = graph->GetTile(view->WorldToCell(to));
        if (!start || !goal) continue;
        const auto steps = Pathfinder::FindPath(start, goal, [goal](Pathfinder::INode* node) {
            return node == goal || node->IsAccessable();
        });
        const bool reached = start == goal || (!steps.empty() && steps.back() == goal);
        // A path of 16 steps is still walked; 17 gives an empty result.
        if (!reached || static_cast<int>(steps.size()) > MAX_TILES) return {};
        // The bound below is i + 1 < size() because steps may be empty, where size() - 1 would
        // wrap around. Five steps give four centres plus the goal, with the centres set to the
        // goal's height.
        std::vector<engine::Vector3> points;
        // The last tile's centre is replaced by the goal itself.
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
            const engine::Vector2 cell = steps[i]->Position();
            engine::Vector3 point = view->CellToWorldPosition({static_cast<int>(cell.x), static_cast<int>(cell.y)});
            point.y = to.y;
            points.push_back(point);
        }
        points.push_back(to);
        return points;
    }
    return {};
}

}  // namespace canopy
