#pragma once
// Turns a UI object by quarter turns about its centre. The UI draws upright
// rectangles, so the turn is carried out on the layout of the object's
// children as well: their anchors, pivots, positions and sizes move as the
// turned picture would. Made for square objects (puzzle pieces); turning
// to the turn the object already has changes nothing.

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class QuarterTurn {
public:
    // The object's rotation about the screen's z axis, in whole quarter
    // turns clockwise (0 to 3).
    static int TurnsOf(const engine::SceneObject& object);
    // Rotates the object to the given degrees about z (a multiple of -90
    // for clockwise quarter turns) and lays its children out to match.
    static void Apply(engine::SceneObject& object, float degrees);
    // A point of the parent's rectangle, as fractions, after one clockwise
    // quarter turn about its centre.
    static engine::Vector2 TurnPoint(engine::Vector2 point) { return {point.y, 1.0f - point.x}; }
};

}  // namespace canopy
