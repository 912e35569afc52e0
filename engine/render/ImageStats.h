#pragma once
// A quick look at what a picture holds, to tell a drawn frame from a blank
// one: how many distinct colours, and how much of it the commonest covers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

struct ImageStats {
    std::size_t pixels = 0;
    std::size_t distinctColors = 0;
    std::array<std::uint8_t, 4> dominantColor{0, 0, 0, 0};
    // 0 to 1; 1 for an image of one colour.
    double dominantShare = 0.0;

    // Alpha is left out: a frame's alpha says nothing about what was drawn.
    static ImageStats Of(const Image& image);
};

}  // namespace engine
