#pragma once
// A picture the 2D path draws from: pixels in memory with an id, and a
// version that changes whenever the pixels do, so a backend that uploads
// textures knows when to upload again. Owned by whoever made it; a backend
// keeps only copies keyed by the id.

#include <atomic>
#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

class Texture {
public:
    Texture() : id(NextId()) {}
    explicit Texture(Image pixels) : id(NextId()), image(std::move(pixels)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }
    const Image& Pixels() const { return image; }
    void SetPixels(Image pixels) {
        image = std::move(pixels);
        ++version;
    }
    // For changes in place (an atlas page taking a new picture).
    Image& EditPixels() {
        ++version;
        return image;
    }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::uint64_t id;
    std::uint64_t version = 1;
    Image image;
};

}  // namespace engine
