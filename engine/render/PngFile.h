#pragma once
// Reads and writes PNG files of 8-bit RGBA images (libpng). Failures are
// logged with the file's name.

#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

struct PngFile {
    static bool Write(const std::filesystem::path& file, const Image& image);
    // Any PNG libpng reads, turned into 8-bit RGBA.
    static std::optional<Image> Read(const std::filesystem::path& file);
};

}  // namespace engine
