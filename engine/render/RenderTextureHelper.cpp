/*
 * Runs small per-pixel functions over render textures on the CPU. The public calls put their
 * inputs into a material, then DrawQuad finds the pass by the material's shader name, evaluates it
 * at each pixel centre and replaces the target's pixels. Passes read their textures back out of
 * the material through Sample. The table of passes is shared by the whole program, and a pass must
 * be in it before a material with its shader is drawn.
 */
#include "engine/render/RenderTextureHelper.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// Puts the active target back when the call ends.
class KeepActive {
public:
    // Restoring in the destructor covers every way out of a call, an exception from a pass
    // included. Copying is deleted because a second copy would restore the target again at its
    // own, later end.
    KeepActive() : previous(RenderTexture::Active()) {}
    ~KeepActive() { RenderTexture::SetActive(previous); }
    KeepActive(const KeepActive&) = delete;
    KeepActive& operator=(const KeepActive&) = delete;

private:
    RenderTexture* previous;
};

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Coordinates past the border read the nearest edge pixel, and bytes become 0 to 1. The image must
// not be empty, as the upper bound would then be -1, below the lower one; callers check first.
Vector4 Texel(const Image& image, int x, int y) {
    const auto p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    return Vector4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// A channel with no texture comes out as 0, because Sample gives transparent black for null.
Vector4 ChannelCombine(const RenderTextureHelper::PassInput& in) {
    return {RenderTextureHelper::Sample(in.properties.FindTexture("_ChannelR"), in.uv).r,
            RenderTextureHelper::Sample(in.properties.FindTexture("_ChannelG"), in.uv).r,
            RenderTextureHelper::Sample(in.properties.FindTexture("_ChannelB"), in.uv).r, 1.0f};
}

Vector4 Blur(const RenderTextureHelper::PassInput& in) {
    const Texture* source = in.properties.FindTexture("_MainTex");
    if (!source || source->Pixels().IsEmpty()) return Vector4(0.0f);
    const float spread = in.properties.GetFloat("_BlurSize", 1.0f);
    // The step between samples in texture coordinates: a 4 x 8 source with "_BlurSize" 2 steps by
    // 0.5 across and 0.25 down.
    const Vector2 texel = spread / Vector2(source->Pixels().width, source->Pixels().height);
    Vector4 sum(0.0f);
    // Nine samples of equal weight. Those that fall outside repeat the edge, so borders do not
    // darken.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            sum += RenderTextureHelper::Sample(source, in.uv + Vector2(dx, dy) * texel);
    return sum / 9.0f;
}

// Built on the first call, so a pass can be registered even while other globals are still being
// initialised.
std::map<std::string, RenderTextureHelper::Pass, std::less<>>& Passes() {
    static std::map<std::string, RenderTextureHelper::Pass, std::less<>> passes{
        {"Hidden/ChannelCombine", ChannelCombine}, {"Hidden/Blur", Blur}};
    return passes;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTextureHelper::CreateRenderTexture(Vector2Int size, const std::string& name) {
    RenderTextureDescription description;
    description.size = size;
    description.depthBits = 16;
    description.colorBits = 32;
    description.dynamicScaling = false;
    description.mipMaps = false;
    description.filter = TextureFilter::Trilinear;
    description.antiAliasing = 4;
    description.wrap = TextureWrap::Clamp;
    auto texture = std::make_shared<RenderTexture>(description);
    if (!name.empty()) texture->SetName(name);
    // The name is set only when given, but the clear always runs, so a new texture starts in a
    // known state.
    ClearRenderTexture(*texture, Vector4(0.0f));
    return texture;
}

void RenderTextureHelper::ClearRenderTexture(RenderTexture& texture, const Vector4& clearColor) {
    const KeepActive keep;
    RenderTexture::SetActive(&texture);
    texture.Fill(clearColor);
}

// The material keeps the three textures after the call and so holds them alive until others are
// set. If its shader has no pass, the target stays as it was.
void RenderTextureHelper::CombineChannels(RenderTexture& target, Material& material, std::shared_ptr<const Texture> red,
                                          std::shared_ptr<const Texture> green, std::shared_ptr<const Texture> blue) {
    material.SetTexture("_ChannelR", std::move(red));
    material.SetTexture("_ChannelG", std::move(green));
    material.SetTexture("_ChannelB", std::move(blue));
    const KeepActive keep;
    RenderTexture::SetActive(&target);
    // Flipped: in a target two rows high, the top row has y = 0.75 and reads v = 0.25, so the
    // sources appear upside down.
    DrawQuad(target, material, true);
}

// The buffers are taken by reference and the caller's own pointers are swapped, so after the call
// bufferB is the result whether the count was odd or even. With no iterations, neither buffer is
// drawn into or swapped.
void RenderTextureHelper::BlurRenderTexture(const std::shared_ptr<const Texture>& source,
                                            std::shared_ptr<RenderTexture>& bufferA,
                                            std::shared_ptr<RenderTexture>& bufferB, Vector2Int /*textureSize*/,
                                            int iterations, Material& blurMaterial) {
    const KeepActive keep;
    for (int i = 0; i < iterations; ++i) {
        // From the second round on the input is the previous result, which the swap has just moved
        // to bufferB.
        blurMaterial.SetTexture("_MainTex", i == 0 ? source : std::shared_ptr<const Texture>(bufferB));
        RenderTexture::SetActive(bufferA.get());
        DrawQuad(*bufferA, blurMaterial, false);
        std::swap(bufferA, bufferB);
    }
    // Lets go of the last input, which the material would otherwise keep alive.
    blurMaterial.SetTexture("_MainTex", nullptr);
}

std::shared_ptr<Texture> RenderTextureHelper::CreateCircleTexture(const Texture& brush, const Vector4& color, int size) {
    const Image& from = brush.Pixels();
    // A size of zero or less gives an empty image, and the loops below do not run.
    Image image(std::max(size, 0), std::max(size, 0));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The colour's own alpha is not used. Pixels are matched one to one without scaling: a
            // brush 4 wide with size 6 repeats its column 3 in columns 4 and 5.
            const float alpha = from.IsEmpty() ? 0.0f : Texel(from, x, y).a;
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
            image.rgba[at] = Byte(color.r);
            image.rgba[at + 1] = Byte(color.g);
            image.rgba[at + 2] = Byte(color.b);
            image.rgba[at + 3] = Byte(alpha);
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

void RenderTextureHelper::CombineRenderTextures() {
    throw std::logic_error("RenderTextureHelper::CombineRenderTextures is not implemented");
}

// Registering a name again replaces its pass, the built-in ones included.
void RenderTextureHelper::RegisterPass(std::string shader, Pass pass) { Passes()[std::move(shader)] = std::move(pass); }

Vector4 RenderTextureHelper::Sample(const Texture* texture, Vector2 uv) {
    if (!texture || texture->Pixels().IsEmpty()) return Vector4(0.0f);
    const Image& image = texture->Pixels();
    // Texel centres; rows run from the top, v from the bottom.
    const float x = uv.x * static_cast<float>(image.width) - 0.5f;
    const float y = (1.0f - uv.y) * static_cast<float>(image.height) - 0.5f;
    // Floor rather than a plain cast, which rounds towards zero: at u = 0, x is -0.5 and must give
    // x0 = -1 with fx = 0.5. Both neighbours then clamp to the edge texel.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const Vector4 top = glm::mix(Texel(image, x0, y0), Texel(image, x0 + 1, y0), fx);
    const Vector4 bottom = glm::mix(Texel(image, x0, y0 + 1), Texel(image, x0 + 1, y0 + 1), fx);
    return glm::mix(top, bottom, fy);
}

bool RenderTextureHelper::DrawQuad(RenderTexture& target, const Material& material, bool flipped) {
    const auto found = Passes().find(material.Shader());
    if (found == Passes().end()) {
        Log::Error("RenderTextureHelper: the shader '" + material.Shader() + "' has no pass to draw with");
        return false;
    }
    const Image& old = target.Pixels();
    // Results go into a separate image, so a pass that samples the target itself sees its old
    // pixels throughout.
    Image image(old.width, old.height);
    for (int row = 0; row < image.height; ++row) {
        // y from the bottom, as the quad's corners are given.
        const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(image.height);
        for (int col = 0; col < image.width; ++col) {
            const float x = (static_cast<float>(col) + 0.5f) / static_cast<float>(image.width);
            const Vector4 c = found->second({material.Properties(), Vector2(x, flipped ? 1.0f - y : y),
                                             Vector2Int(image.width, image.height)});
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(col)) * 4;
            // Byte clamps each channel, so a pass may return values outside 0 to 1.
            for (int k = 0; k < 4; ++k) image.rgba[at + static_cast<std::size_t>(k)] = Byte(c[k]);
        }
    }
    target.SetPixels(std::move(image));
    return true;
}

}  // namespace engine
