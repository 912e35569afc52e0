#pragma once
// An image: the element's rectangle in a colour, or a sprite tinted by the
// colour. Filled images show only the fillAmount fraction of it, from the
// left (Horizontal) or from the bottom (Vertical); fillOrigin 1 fills from
// the right or the top instead. Content names it "Image"; sprites are PNG
// files under content/Sprites/, found by name without the extension.
// An image may also carry a colour glyph (ColorGlyphs: "glyph", UTF-8
// text), drawn untinted over it, centred and kept square, glyphScale of its
// shorter side; the image's alpha fades the glyph too.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class UiImage : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    std::string glyph;
    float glyphScale = 0.78f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = glm::clamp(value, 0.0f, 1.0f); }

    void Emit(const GraphicDraw& draw, std::vector<Quad>& out) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

private:
    void EmitGlyph(const GraphicDraw& draw, const Vector4& rect, float alpha, std::vector<Quad>& out) const;
};

}  // namespace engine
