/*
 * Keeps a drawable picture in ordinary memory and remembers, in one variable shared by all render
 * textures, which of them is the active target.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Not owned: the destructor clears it so that it cannot outlive its texture.
RenderTexture* active = nullptr;

// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

RenderTexture::RenderTexture(const RenderTextureDescription& desc)
    : Texture(Image(std::max(desc.size.x, 0), std::max(desc.size.y, 0))), description(desc) {
    SetWrap(desc.wrap);
}

RenderTexture::~RenderTexture() {
    if (active == this) active = nullptr;
}

void RenderTexture::Fill(const Vector4& color) {
    // A fresh image of the same size, swapped in whole through SetPixels.
    Image pixels = Pixels().IsEmpty() ? Image() : Image(Pixels().width, Pixels().height);
    const std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = rgba[i % 4];
    SetPixels(std::move(pixels));
}

RenderTexture* RenderTexture::Active() { return active; }

void RenderTexture::SetActive(RenderTexture* target) { active = target; }

}  // namespace engine
