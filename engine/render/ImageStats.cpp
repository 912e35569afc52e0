/*
 * Counts how often each RGB colour occurs, then scans the counts for the commonest.
 */
#include "engine/render/ImageStats.h"

#include <unordered_map>

namespace engine {

ImageStats ImageStats::Of(const Image& image) {
    ImageStats stats;
    if (image.IsEmpty()) return stats;
    std::unordered_map<std::uint32_t, std::size_t> counts;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // The second test stops at the end of a buffer shorter than the dimensions promise, so shares
    // are taken over the pixels really read.
    for (std::size_t i = 0; i < pixels && i * 4 + 2 < image.rgba.size(); ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        // Packs the channels into one key: 255, 128, 0 becomes 0xFF8000.
        ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
        ++stats.pixels;
    }
    std::uint32_t dominant = 0;
    std::size_t most = 0;
    for (const auto& [color, count] : counts) {
        // The map's order is unspecified, so a tie goes to the smaller key to keep the result
        // repeatable.
        if (count > most || (count == most && color < dominant)) {
            most = count;
            dominant = color;
        }
    }
    stats.distinctColors = counts.size();
    stats.dominantColor = {static_cast<std::uint8_t>(dominant >> 16), static_cast<std::uint8_t>(dominant >> 8),
                           static_cast<std::uint8_t>(dominant), 255};
    stats.dominantShare = stats.pixels ? static_cast<double>(most) / static_cast<double>(stats.pixels) : 0.0;
    return stats;
}

}  // namespace engine
