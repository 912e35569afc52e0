#pragma once
// Many small pictures on few textures (pages), so the 2D path draws them
// in one run: each picture added is copied into a page with a one-pixel
// border repeating its edge (linear filtering never reaches a neighbour)
// and handed back as the page and the part of it to draw. A page fills up
// and the next one is made; a picture larger than a page gets a page of its
// own. Pages live as long as the atlas; nothing is ever taken out.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

namespace engine {

struct AtlasEntry {
    const Texture* page = nullptr;
    // u0, v0 (top left) to u1, v1 (bottom right), as Quad::uv.
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    Vector2Int size{0};

    // The part of the page for uv given within the picture itself.
    Vector4 Map(const Vector4& local) const;
};

class TextureAtlas {
public:
    static constexpr Vector2Int DEFAULT_PAGE_SIZE{1024, 1024};

    explicit TextureAtlas(Vector2Int pageSize = DEFAULT_PAGE_SIZE) : pageSize(pageSize) {}
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // None for an empty picture.
    std::optional<AtlasEntry> Add(const Image& picture);
    std::size_t PageCount() const { return pages.size(); }

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        AtlasPacker packer;
    };

    Page& NewPage(Vector2Int size);
    static void Copy(const Image& picture, Image& page, Vector2Int at);

    Vector2Int pageSize;
    std::vector<Page> pages;
};

}  // namespace engine
