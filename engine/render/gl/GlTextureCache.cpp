/*
 * Hands out a GL texture for a Texture, uploading its pixels when there is none yet or the version
 * has moved on. NameFor stamps the entry with the frame counter; EndFrame advances that counter
 * and deletes entries whose stamp has grown too old.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

// A texture nobody drew for this many frames is dropped from the GPU.
constexpr std::uint64_t KEEP_FRAMES = 600;

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : entries) glDeleteTextures(1, &entry.name);
}

unsigned int GlTextureCache::NameFor(const Texture& texture) {
    const Image& image = texture.Pixels();
    if (image.IsEmpty()) return 0;
    Entry& entry = entries[texture.Id()];
    entry.lastUsed = frame;
    if (entry.name && entry.version == texture.Version()) return entry.name;
    if (!entry.name) glGenTextures(1, &entry.name);
    entry.version = texture.Version();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is uploaded and GL's default minifying filter wants mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return entry.name;
}

void GlTextureCache::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // A texture last used in frame 10 survives through frame 610 and goes in 611, where the
        // difference is 601.
        if (frame - it->second.lastUsed > KEEP_FRAMES) {
            glDeleteTextures(1, &it->second.name);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
