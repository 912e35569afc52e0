/*
 * Moves images between memory and PNG files through libpng's simplified API. Both directions check
 * the buffer's size against the dimensions before libpng touches it, and failures end in a log
 * entry and a false or empty result.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const std::filesystem::path& file, const Image& image) {
    // libpng takes the row count and width from the header, not from the buffer, so the two have
    // to match: 2 by 3 pixels need 24 bytes.
    if (image.IsEmpty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("Cannot write " + file.string() + ": the image is empty");
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("Cannot write " + file.string() + ": " + png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<Image> PngFile::Read(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        Log::Error("Cannot read " + file.string() + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    // Has to be set between begin and finish: PNG_IMAGE_SIZE and the conversion both depend on it.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (image.rgba.size() != PNG_IMAGE_SIZE(png) ||
        !png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Error("Cannot read " + file.string() + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine
