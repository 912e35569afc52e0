#pragma once
// Internal to the GL backend: the world shaders' textures on the GPU, keyed
// by the texture's id, uploaded on first use and again when its version
// changes, with the texture's wrap and linear filtering; a texture no draw
// used for a while is dropped. Needs a current GL context for its whole life.

#include <cstdint>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace engine::gl {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture's GL name; 0 for an empty picture.
    unsigned int NameFor(const Texture& texture);
    // Once a frame.
    void EndFrame();

private:
    struct Entry {
        unsigned int name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::uint64_t, Entry> entries;
    std::uint64_t frame = 0;
};

}  // namespace engine::gl
