#pragma once
// A texture drawn into rather than loaded: its pixels live in memory like
// any Texture's (the 2D path and the world shaders read it as one), with the
// description a GPU target would be made from. One render texture at a time
// is the active target the helpers draw into (RenderTextureHelper); none is
// the screen.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };

struct RenderTextureDescription {
    Vector2Int size{0};
    int depthBits = 16;
    int colorBits = 32;  // 8 a channel, alpha included
    int antiAliasing = 1;
    bool mipMaps = false;
    bool dynamicScaling = false;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
};

class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescription& description);
    // No longer the active target, if it was.
    ~RenderTexture();

    const RenderTextureDescription& Description() const { return description; }
    Vector2Int Size() const { return description.size; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Every pixel to the colour (RGBA, 0 to 1).
    void Fill(const Vector4& color);

    // The target drawn into; null: the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

private:
    RenderTextureDescription description;
    std::string name;
};

}  // namespace engine
