#pragma once
// Places rectangles in a fixed page, shelf by shelf: each shelf is as tall
// as the first rectangle put on it, later ones go on the lowest shelf they
// fit. UI pictures come in few heights (a font size's glyphs, icons), so
// shelves waste little and placing stays cheap.

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class AtlasPacker {
public:
    explicit AtlasPacker(Vector2Int pageSize) : size(pageSize) {}

    Vector2Int PageSize() const { return size; }
    // The top-left corner (y from the top) of a free w x h place, now taken;
    // none when the page has no room.
    std::optional<Vector2Int> Place(Vector2Int rectSize);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Vector2Int size;
    std::vector<Shelf> shelves;
    int bottom = 0;
};

}  // namespace engine
