#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

// Edits remembered; a backend further behind takes the whole picture.
constexpr std::size_t KEPT_CHANGES = 256;

TextureRegion Union(const TextureRegion& a, const TextureRegion& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Image& Texture::EditPixels(const TextureRegion& region) {
    ++version;
    changes.push_back({version, region});
    if (changes.size() > KEPT_CHANGES) changes.pop_front();
    return image;
}

std::optional<TextureRegion> Texture::ChangedSince(std::uint64_t since) const {
    if (since >= version) return TextureRegion{};
    // Every version after since must be an edit still remembered.
    if (changes.empty() || changes.front().version > since + 1) return std::nullopt;
    TextureRegion changed;
    for (const Change& change : changes)
        if (change.version > since) changed = Union(changed, change.region);
    return changed;
}

}  // namespace engine
