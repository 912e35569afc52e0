#pragma once
// A picture the 2D path draws from: pixels in memory with an id, and a
// version that changes whenever the pixels do, so a backend that uploads
// textures knows when to upload again, and for edits in place the part
// that changed, so it can upload only that. Owned by whoever made it; a
// backend keeps only copies keyed by the id.

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

// x, y of the top left (y from the top), width, height; in pixels.
struct TextureRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// How a sampler reads beyond the edges.
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    Texture() : id(NextId()) {}
    explicit Texture(Image pixels) : id(NextId()), image(std::move(pixels)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint64_t Id() const { return id; }
    std::uint64_t Version() const { return version; }
    const Image& Pixels() const { return image; }
    TextureWrap Wrap() const { return wrap; }
    void SetWrap(TextureWrap value) { wrap = value; }
    void SetPixels(Image pixels) {
        image = std::move(pixels);
        ++version;
        changes.clear();
    }
    // For a change in place within the region (an atlas page taking a new
    // picture); the caller keeps to it.
    Image& EditPixels(const TextureRegion& region);
    // The part changed after the version, as one rectangle (empty when
    // nothing did); none when all of it must be taken again.
    std::optional<TextureRegion> ChangedSince(std::uint64_t since) const;

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    struct Change {
        std::uint64_t version;
        TextureRegion region;
    };

    std::uint64_t id;
    std::uint64_t version = 1;
    Image image;
    TextureWrap wrap = TextureWrap::Clamp;
    // The latest edits in place, oldest first.
    std::deque<Change> changes;
};

}  // namespace engine
