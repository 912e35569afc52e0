// canopy_imagecheck: fails when a PNG looks blank, or when two look the same.
//
//   canopy_imagecheck FILE [--min-colors N] [--max-share F]
//   canopy_imagecheck differ A B [--min-share F]
//
// A picture passes when it holds at least N distinct colours (default 8) and
// no single colour covers more than F of it (default 0.99). Two pictures
// differ when at least F of their pixels (default 0.005) do. Prints what it
// found either way; exit code 0 passed, 1 failed, 2 unreadable or bad usage.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/ImageDifference.h"
#include "engine/render/ImageStats.h"
#include "engine/render/PngFile.h"

namespace {

bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

int Differ(int argc, char** argv) {
    double minShare = 0.005;
    if (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--min-share" && ReadNumber(argv[5], minShare))) {
        std::fprintf(stderr, "usage: canopy_imagecheck differ A B [--min-share F]\n");
        return 2;
    }
    const auto a = engine::PngFile::Read(argv[2]);
    const auto b = engine::PngFile::Read(argv[3]);
    if (!a || !b) return 2;
    const engine::ImageDifference difference = engine::ImageDifference::Of(*a, *b);
    const bool passed = difference.share >= minShare;
    std::printf("%s and %s: %s%.1f%% of the pixels differ: %s\n", argv[2], argv[3],
                difference.sameSize ? "" : "sizes differ, ", difference.share * 100.0, passed ? "different" : "alike");
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "differ") return Differ(argc, argv);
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
