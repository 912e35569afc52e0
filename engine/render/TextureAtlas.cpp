#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Copy() writes the border pixels one by one: it assumes one.
constexpr int BORDER = 1;

}  // namespace

Vector4 AtlasEntry::Map(const Vector4& local) const {
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    return Vector4(uv.x + local.x * du, uv.y + local.y * dv, uv.x + local.z * du, uv.y + local.w * dv);
}

std::optional<AtlasEntry> TextureAtlas::Add(const Image& picture) {
    if (picture.IsEmpty()) return std::nullopt;
    const Vector2Int padded(picture.width + 2 * BORDER, picture.height + 2 * BORDER);
    Page* page = nullptr;
    std::optional<Vector2Int> at;
    // Only the newest page is tried: older ones are full for most pictures.
    if (!pages.empty() && pages.back().packer.PageSize() == pageSize) {
        at = pages.back().packer.Place(padded);
        if (at) page = &pages.back();
    }
    if (!page) {
        page = &NewPage(glm::max(pageSize, padded));
        at = page->packer.Place(padded);
    }
    Copy(picture, page->texture->EditPixels({at->x, at->y, padded.x, padded.y}), *at);
    const Vector2 full(page->packer.PageSize());
    AtlasEntry entry;
    entry.page = page->texture.get();
    entry.size = Vector2Int(picture.width, picture.height);
    const Vector2 topLeft = Vector2(*at + BORDER) / full;
    const Vector2 bottomRight = Vector2(*at + BORDER + entry.size) / full;
    entry.uv = Vector4(topLeft, bottomRight);
    return entry;
}

TextureAtlas::Page& TextureAtlas::NewPage(Vector2Int size) {
    // An oversized picture's page goes first, so the newest stays the shared one.
    Page page{std::make_unique<Texture>(Image(size.x, size.y)), AtlasPacker(size)};
    if (size != pageSize && !pages.empty()) return *pages.insert(pages.end() - 1, std::move(page));
    pages.push_back(std::move(page));
    return pages.back();
}

// The picture at at + BORDER, its edge pixels repeated once around it.
void TextureAtlas::Copy(const Image& picture, Image& page, Vector2Int at) {
    const auto row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = -BORDER; y < picture.height + BORDER; ++y) {
        const int from = std::clamp(y, 0, picture.height - 1);
        const std::uint8_t* source = &picture.rgba[static_cast<std::size_t>(from) * row];
        std::uint8_t* target =
            &page.rgba[(static_cast<std::size_t>(at.y + BORDER + y) * static_cast<std::size_t>(page.width) +
                        static_cast<std::size_t>(at.x)) * 4];
        std::memcpy(target, source, 4);
        std::memcpy(target + 4, source, row);
        std::memcpy(target + 4 + row, source + row - 4, 4);
    }
}

}  // namespace engine
