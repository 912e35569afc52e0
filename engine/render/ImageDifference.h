#pragma once
// How much two pictures of one size differ: the share of pixels whose red,
// green or blue moves by more than a tolerance (alpha left out, as in
// ImageStats). Pictures of different sizes differ everywhere.

#include <cstddef>

#include "engine/render/Image.h"

namespace engine {

struct ImageDifference {
    bool sameSize = false;
    std::size_t differingPixels = 0;
    // 0 to 1.
    double share = 0.0;

    static ImageDifference Of(const Image& a, const Image& b, int tolerance = 8);
};

}  // namespace engine
