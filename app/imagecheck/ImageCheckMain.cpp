// canopy_imagecheck: fails when a PNG looks blank.
//
//   canopy_imagecheck FILE [--min-colors N] [--max-share F]
//
// A picture passes when it holds at least N distinct colours (default 8) and
// no single colour covers more than F of it (default 0.99). Prints what it
// found either way; exit code 0 passed, 1 failed, 2 unreadable or bad usage.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/ImageStats.h"
#include "engine/render/PngFile.h"

namespace {

bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    double minColors = 8.0, maxShare = 0.99;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--min-colors" || arg == "--max-share") && i + 1 < argc) {
            if (!ReadNumber(argv[++i], arg == "--min-colors" ? minColors : maxShare)) {
                std::fprintf(stderr, "canopy_imagecheck: %s needs a number\n", arg.c_str());
                return 2;
            }
        } else if (file.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            std::fprintf(stderr, "usage: canopy_imagecheck FILE [--min-colors N] [--max-share F]\n");
            return 2;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: canopy_imagecheck FILE [--min-colors N] [--max-share F]\n");
        return 2;
    }
    const auto image = engine::PngFile::Read(file);
    if (!image) return 2;
    const engine::ImageStats stats = engine::ImageStats::Of(*image);
    const bool passed = static_cast<double>(stats.distinctColors) >= minColors && stats.dominantShare <= maxShare;
    std::printf("%s: %dx%d, %zu colours, the commonest #%02X%02X%02X covers %.1f%%: %s\n", file.c_str(),
                image->width, image->height, stats.distinctColors, stats.dominantColor[0], stats.dominantColor[1],
                stats.dominantColor[2], stats.dominantShare * 100.0, passed ? "drawn" : "looks blank");
    return passed ? 0 : 1;
}
