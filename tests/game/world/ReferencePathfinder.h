#pragma once
// The path search as it stood before it learned flat graphs, kept to hold
// the new one against: the same records, heap order and quirks, with a
// lookup table instead of the nodes' scratch. It also counts how often it
// hit the quirks, so a test can make sure its cases reach them.

#include <vector>

#include "game/world/Pathfinder.h"

namespace canopy::testing {

class ReferencePathfinder {
public:
    struct Quirks {
        // A cheaper way was found to a node already expanded: its record
        // left the closed list and the node was queued again.
        int reopenedClosed = 0;
        // The open list ran dry before the target: the path leads to the
        // last node examined.
        int targetUnreached = 0;
    };

    static std::vector<Pathfinder::INode*> FindPath(Pathfinder::INode* start, Pathfinder::INode* target,
                                                    const Pathfinder::NodeCheck& checkDelegate, Quirks* quirks = nullptr);
};

}  // namespace canopy::testing
