#pragma once
// Utilities over render textures: make and clear them, pack three pictures
// into the channels of one, blur one back and forth between two buffers,
// and make a brush-shaped texture of one colour. Every call that draws puts
// the active target back as it found it.
//
// Drawing goes through a material's first pass: a function of the pixel
// registered under the material's shader name (RegisterPass), run for every
// pixel of the target on the CPU, as these are small pictures made once.
// Built in: "Hidden/ChannelCombine" (red, green and blue from the red of
// "_ChannelR", "_ChannelG" and "_ChannelB"; opaque) and "Hidden/Blur" (the
// mean of "_MainTex" over 3 x 3 texels spaced "_BlurSize" texels apart,
// 1 unless set).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Material;
class ShaderProperties;

class RenderTextureHelper {
public:
    struct PassInput {
        const ShaderProperties& properties;
        Vector2 uv;         // 0..1, v from the bottom
        Vector2Int target;  // the target's size in pixels
    };
    using Pass = std::function<Vector4(const PassInput&)>;

    // 16-bit depth, RGBA 8 bits a channel, no dynamic scaling, no mip maps,
    // trilinear filtering, 4x anti-aliasing, clamped; transparent black.
    static std::shared_ptr<RenderTexture> CreateRenderTexture(Vector2Int size, const std::string& name);
    static void ClearRenderTexture(RenderTexture& texture, const Vector4& clearColor);
    // Sets the textures as the material's "_ChannelR", "_ChannelG" and
    // "_ChannelB" and draws one quad over the whole target with it; the
    // quad's texture coordinates run u along x and v against y.
    static void CombineChannels(RenderTexture& target, Material& material, std::shared_ptr<const Texture> red,
                                std::shared_ptr<const Texture> green, std::shared_ptr<const Texture> blue);
    // Each iteration draws the source (then bufferB) through the material
    // into bufferA and swaps the two; bufferB holds the last result.
    static void BlurRenderTexture(const std::shared_ptr<const Texture>& source, std::shared_ptr<RenderTexture>& bufferA,
                                  std::shared_ptr<RenderTexture>& bufferB, Vector2Int textureSize, int iterations,
                                  Material& blurMaterial);
    // size x size pixels of the colour, each with the alpha of the brush's
    // pixel at the same place (the brush's edge pixels past its size).
    static std::shared_ptr<Texture> CreateCircleTexture(const Texture& brush, const Vector4& color, int size);
    // Not made: throws std::logic_error.
    static void CombineRenderTextures();

    static void RegisterPass(std::string shader, Pass pass);
    // The colour of the texture at uv (v from the bottom), bilinear and
    // clamped at the edges; transparent black for none.
    static Vector4 Sample(const Texture* texture, Vector2 uv);

private:
    // Runs the material's pass for every pixel of target, v along y, or
    // against it when flipped; false (logged) when its shader has no pass.
    static bool DrawQuad(RenderTexture& target, const Material& material, bool flipped);
};

}  // namespace engine
