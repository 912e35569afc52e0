/*
 * Fills the page greedily from the top down. Placed rectangles are neither moved nor freed, and a
 * refusal leaves the shelves unchanged.
 */
#include "engine/render/AtlasPacker.h"

namespace engine {

std::optional<Vector2Int> AtlasPacker::Place(Vector2Int rect) {
    if (rect.x <= 0 || rect.y <= 0 || rect.x > size.x || rect.y > size.y) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        if (rect.y > shelf.height || shelf.used + rect.x > size.x) continue;
        // The tightest shelf keeps the tall ones for tall pictures.
        if (!best || shelf.height < best->height) best = &shelf;
    }
    // After a 20 by 16 on a 64 by 64 page, a 10 by 12 lands at (20, 0).
    if (!best) {
        if (bottom + rect.y > size.y) return std::nullopt;
        shelves.push_back({bottom, rect.y, 0});
        bottom += rect.y;
        best = &shelves.back();
    }
    const Vector2Int at(best->used, best->top);
    best->used += rect.x;
    return at;
}

}  // namespace engine
