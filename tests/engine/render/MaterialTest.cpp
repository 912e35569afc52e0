/*
 * Checks how materials keep named values, decide whether they are blended and are shared between
 * renderers. Renderers given the same material name draw with one library material until a write
 * through one of them gives it a copy of its own; the first test follows that from a plain read to
 * the recorded draws. The others use materials, the library and colour parsing directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Material;
using engine::PrimitiveShape;
using engine::Vector4;
using render_test::RenderFixture;

TEST(MaterialTest, APerInstanceCopyLeavesTheSharedMaterialAlone) {
    RenderFixture f;
    f.AddCamera({0.0f, 0.0f, -10.0f});
    const auto shared = f.rendering().Materials().Get("Leaves");
    shared->SetColor(Material::COLOR, {0.2f, 0.6f, 0.2f, 1.0f});
    auto* fading = f.AddRenderer(PrimitiveShape::Cone, {0, 0, 0}, "Leaves");
    auto* other = f.AddRenderer(PrimitiveShape::Cone, {1, 0, 0}, "Leaves");

    // Reading copies nothing.
    EXPECT_EQ(fading->GetFloat(Material::OPACITY, 1.0f), 1.0f);
    EXPECT_FALSE(fading->HasInstanceMaterial());

    fading->SetFloat(Material::OPACITY, 0.25f);
    ASSERT_TRUE(fading->HasInstanceMaterial());
    EXPECT_EQ(fading->GetFloat(Material::OPACITY), 0.25f);
    // Asks whether the value exists, not what it is, so even a write of the default 1 would be
    // noticed.
    EXPECT_FALSE(shared->HasFloat(Material::OPACITY)) << "the shared material was written";
    EXPECT_FALSE(other->HasInstanceMaterial());
    // Compares addresses: the other renderer must draw with the shared object itself, not with an
    // equal copy.
    EXPECT_EQ(&other->DrawnMaterial(), shared.get());
    // The copy took the shared values it was made from.
    EXPECT_EQ(fading->GetColor(Material::COLOR), Vector4(0.2f, 0.6f, 0.2f, 1.0f));
    EXPECT_EQ(fading->DrawnMaterial().Name(), "Leaves (Instance)");
    EXPECT_NE(fading->DrawnMaterial().Id(), shared->Id());

    // Later writes go to the same copy, and later changes to the shared one no longer reach it.
    Material* copy = &fading->GetMaterial();
    fading->SetColor(Material::COLOR, {1.0f, 0.0f, 0.0f, 1.0f});
    // The same address after another write means that the copy is made once and then reused.
    EXPECT_EQ(&fading->GetMaterial(), copy);
    // Blue goes to the shared material after the copy was made: the copy keeps its red, while the
    // other renderer reads through to the shared one and sees blue.
    shared->SetColor(Material::COLOR, {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(copy->GetColor(Material::COLOR), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(other->GetColor(Material::COLOR), Vector4(0.0f, 0.0f, 1.0f, 1.0f));

    // The copy is a material of its own: its own draw, blended for its opacity.
    const auto& draws = f.Frame().views.at(0).draws;
    // Both cones use one mesh, so only the different materials split them into two draws. The
    // opaque draw comes before the blended one.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].material, "Leaves");
    EXPECT_FALSE(draws[0].transparent);
    EXPECT_EQ(draws[1].material, "Leaves (Instance)");
    EXPECT_TRUE(draws[1].transparent);

    // Going back to a shared material drops the copy.
    fading->SetSharedMaterial(shared);
    EXPECT_FALSE(fading->HasInstanceMaterial());
    // Both cones have the same mesh and material again and fit in one draw.
    EXPECT_EQ(f.Frame().views.at(0).draws.size(), 1u);
}

TEST(MaterialTest, TheLibrarySharesOneMaterialPerName) {
    engine::MaterialLibrary library;
    // Get makes a missing material and returns the same one on later calls. Find only looks, and
    // gives null for an unknown name.
    EXPECT_EQ(library.Get("Water"), library.Get("Water"));
    EXPECT_NE(library.Get("Water"), library.Get("Ground"));
    EXPECT_EQ(library.Find("Missing"), nullptr);
    EXPECT_EQ(library.Get("Water")->Shader(), Material::LIT);
    EXPECT_EQ(library.Get(engine::MaterialLibrary::UNLIT)->Shader(), Material::UNLIT);
    EXPECT_TRUE(library.Get(engine::MaterialLibrary::PARTICLE)->IsTransparent());

    // Adding under a name already taken replaces the entry, so later calls to Get return the new
    // object.
    auto replacement = std::make_shared<Material>("Water", std::string(Material::UNLIT));
    library.Add(replacement);
    EXPECT_EQ(library.Get("Water"), replacement);
}

TEST(MaterialTest, TransparencyComesFromTheBlendModeOrAnyAlphaBelowOne) {
    struct Case {
        const char* what;
        engine::BlendMode blend;
        Vector4 color;
        float opacity;
        float alpha;
        bool transparent;
    };
    const Case cases[] = {
        {"opaque white", engine::BlendMode::Opaque, Vector4(1.0f), 1.0f, 1.0f, false},
        {"colour alpha", engine::BlendMode::Opaque, Vector4(1.0f, 1.0f, 1.0f, 0.5f), 1.0f, 1.0f, true},
        {"_Opacity", engine::BlendMode::Opaque, Vector4(1.0f), 0.9f, 1.0f, true},
        {"_Alpha", engine::BlendMode::Opaque, Vector4(1.0f), 1.0f, 0.0f, true},
        {"blend mode", engine::BlendMode::Transparent, Vector4(1.0f), 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        Material material("Test");
        material.SetBlend(c.blend);
        material.SetColor(Material::COLOR, c.color);
        material.SetFloat(Material::OPACITY, c.opacity);
        material.SetFloat(Material::ALPHA, c.alpha);
        EXPECT_EQ(material.IsTransparent(), c.transparent) << c.what;
        // The three factors multiply: a colour alpha of 0.5 with both others at 1 gives 0.5, and
        // an alpha value of 0 gives 0 whatever the rest are. The blend mode row keeps alpha 1, so
        // there the mode alone decides.
        EXPECT_FLOAT_EQ(material.Alpha(), c.color.a * c.opacity * c.alpha) << c.what;
        // A copy must take over the blend mode as well as the values, or a renderer would change
        // its place in the draw order on its first write.
        EXPECT_EQ(material.CreateInstance()->IsTransparent(), c.transparent) << c.what;
    }
}

TEST(MaterialTest, ValuesAreNamedAndFallBackWhenNeverSet) {
    Material material("Test");
    EXPECT_FALSE(material.HasFloat("_Glow"));
    EXPECT_EQ(material.GetFloat("_Glow", 0.5f), 0.5f);
    EXPECT_EQ(material.GetColor("_Tint", Vector4(0.1f)), Vector4(0.1f));
    material.SetFloat("_Glow", 2.0f);
    material.SetFloat("_Glow", 3.0f);
    material.SetColor("_Tint", Vector4(0.3f));
    EXPECT_EQ(material.GetFloat("_Glow"), 3.0f);
    EXPECT_EQ(material.GetColor("_Tint"), Vector4(0.3f));
    EXPECT_FALSE(material.HasColor("_Glow")) << "floats and colours are apart";
    // The second write replaced the first, so one name remains one entry.
    EXPECT_EQ(material.Properties().Floats().size(), 1u);
}

TEST(ColorTest, ReadsHexTextAndNumberArrays) {
    struct Case {
        nlohmann::json text;
        // Empty where the input must be refused.
        std::optional<Vector4> color;
    };
    // The hash sign is optional and letter case does not matter. Without an alpha part the colour
    // is opaque; 80 in hex gives 128 / 255, about 0.502. Arrays hold fractions and need three or
    // four numbers. A wrong digit count, a letter outside hex, a short array, a text element and a
    // bare number are all refused.
    const Case cases[] = {
        {"#C8A165", engine::Color::FromBytes(0xC8, 0xA1, 0x65)},
        {"c8a165", engine::Color::FromBytes(0xC8, 0xA1, 0x65)},
        {"#FFFFFF80", engine::Color::FromBytes(255, 255, 255, 0x80)},
        {nlohmann::json::array({0.5, 0.25, 1.0}), Vector4(0.5f, 0.25f, 1.0f, 1.0f)},
        {nlohmann::json::array({0.5, 0.25, 1.0, 0.5}), Vector4(0.5f, 0.25f, 1.0f, 0.5f)},
        {"#C8A16", std::nullopt},
        {"#GGA165", std::nullopt},
        {nlohmann::json::array({1, 2}), std::nullopt},
        {nlohmann::json::array({1, "x", 0}), std::nullopt},
        {42, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::Color::FromJson(c.text), c.color) << c.text.dump();
}

}  // namespace
