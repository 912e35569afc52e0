/*
 * Settles the cases with nothing to compare first, then walks both byte buffers in step and counts
 * the pixels that moved.
 */
#include "engine/render/ImageDifference.h"

#include <cstdlib>

namespace engine {

ImageDifference ImageDifference::Of(const Image& a, const Image& b, int tolerance) {
    ImageDifference difference;
    difference.sameSize = a.width == b.width && a.height == b.height;
    if (!difference.sameSize) {
        difference.share = 1.0;
        return difference;
    }
    const std::size_t pixels = a.rgba.size() / 4;
    // Leaving here when there are no pixels also keeps the division below away from zero.
    if (pixels == 0 || b.rgba.size() != a.rgba.size()) return difference;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &a.rgba[i * 4];
        const std::uint8_t* q = &b.rgba[i * 4];
        for (int channel = 0; channel < 3; ++channel) {
            // With a tolerance of 8, a move of 8 passes and 9 counts.
            if (std::abs(int(p[channel]) - int(q[channel])) > tolerance) {
                ++difference.differingPixels;
                // One channel is enough; going on could count the same pixel three times.
                break;
            }
        }
    }
    difference.share = static_cast<double>(difference.differingPixels) / static_cast<double>(pixels);
    return difference;
}

}  // namespace engine
