// Per-renderer overrides set through property blocks: on every renderer
// below while enabled, taken off when disabled, following the children.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "engine/scene/SceneObject.h"
#include "game/views/weather/CustomMaterialPropertyBlocks.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::CustomMaterialPropertyBlocks;
using engine::MeshRenderer;
using engine::SceneObject;

// Loads a bush from a template with the override component on its root and one renderer on each of
// two children, one of them inactive, then reads the property blocks those renderers hold.
// Enabling the component hands the values out, disabling takes them back, and moving a child in or
// out while it is enabled updates that child. No test here runs a frame, so each change is
// expected to show at once.
const nlohmann::json RENDERER = {{"$type", "MeshRenderer"}, {"mesh", "Box"}};

class CustomMaterialPropertyBlocksTest : public ::testing::Test {
protected:
    CustomMaterialPropertyBlocksTest() {
        // "_Glow" has no value and "_Unset" no texture on purpose: the first test uses them to
        // check a default and a left-out entry.
        t.content_.Write(
            "Templates/Bush.json",
            {{"name", "Bush"},
             {"components",
              {{{"$type", "CustomMaterialPropertyBlocks"},
                {"floats", {{{"Name", "_Opacity"}, {"Float", 0.5}}, {{"Name", "_Glow"}}}},
                {"colors", {{{"Name", "_Color"}, {"Color", "#FF0000"}}}},
                {"textures", {{{"Name", "_Unset"}}, {{"Name", "_Mask"}, {"Texture", {{"size", 4}}}}}},
                {"vectors", {{{"Name", "_Offset"}, {"Vector", {1, 2, 3, 4}}}}}}}},
             {"children",
              {{{"name", "Leaves"}, {"components", {RENDERER}}},
               {{"name", "Hidden"}, {"active", false}, {"components", {RENDERER}}}}}});
        t.runtime->Scenes().CreateScene("World");
        bush = t.runtime->Templates().Instantiate("Bush", nullptr);
        blocks = bush->GetComponent<CustomMaterialPropertyBlocks>();
    }

    // The path is looked up from the bush each time and the result is used unchecked, so it only
    // works for a child that is still below the bush.
    MeshRenderer* Renderer(const char* path) const { return bush->FindByPath(path)->GetComponent<MeshRenderer>(); }

    testing_support::GameTestRuntime t;
    SceneObject* bush = nullptr;
    CustomMaterialPropertyBlocks* blocks = nullptr;
};

TEST_F(CustomMaterialPropertyBlocksTest, EveryRendererBelowTakesTheValuesAndAnUnsetTextureIsLeftOut) {
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(blocks->AffectedCount(), 2u) << "the inactive one too";
    for (const char* path : {"Leaves", "Hidden"}) {
        const engine::ShaderProperties* block = Renderer(path)->GetPropertyBlock();
        ASSERT_NE(block, nullptr) << path;
        EXPECT_EQ(block->GetFloat("_Opacity"), 0.5f);
        EXPECT_EQ(block->GetFloat("_Glow"), 1.0f) << "a float's default";
        // The authored colour has no alpha digits, and alpha comes out as 1.
        EXPECT_EQ(block->GetColor("_Color"), engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
        // A vector is read back through the colour getter, as both hold four floats.
        EXPECT_EQ(block->GetColor("_Offset"), engine::Vector4(1.0f, 2.0f, 3.0f, 4.0f));
        EXPECT_NE(block->FindTexture("_Mask"), nullptr);
        EXPECT_EQ(block->FindTexture("_Unset"), nullptr);
        // The overrides travel in the block alone; the renderer must not get a material of its own
        // for them.
        EXPECT_FALSE(Renderer(path)->HasInstanceMaterial());
    }
}

TEST_F(CustomMaterialPropertyBlocksTest, AMaterialSlotTakesTheBlockInsteadOfTheWholeRenderer) {
    // The index is changed while disabled, so the values are first taken off the whole renderer
    // and then put on slot 0. The null check below proves nothing stayed behind.
    blocks->SetEnabled(false);
    blocks->materialIndex = 0;
    blocks->SetEnabled(true);
    EXPECT_EQ(Renderer("Leaves")->GetPropertyBlock(), nullptr);
    ASSERT_NE(Renderer("Leaves")->GetPropertyBlock(0), nullptr);
    EXPECT_EQ(Renderer("Leaves")->DrawnOverrides()->GetFloat("_Opacity"), 0.5f);
}

TEST_F(CustomMaterialPropertyBlocksTest, DisablingTakesTheValuesOffAndChildrenThatLeftKeepNone) {
    // Kept as a pointer because the path lookup no longer finds the object once it has left the
    // bush.
    SceneObject* leaves = bush->FindByPath("Leaves");
    blocks->SetEnabled(false);
    EXPECT_EQ(blocks->AffectedCount(), 0u);
    EXPECT_EQ(Renderer("Hidden")->GetPropertyBlock(), nullptr);
    // Leaves while the component is disabled. Enabling must gather the renderers anew, which gives
    // a count of 1 for the one that remains.
    leaves->SetParent(nullptr);
    blocks->SetEnabled(true);
    EXPECT_EQ(leaves->GetComponent<MeshRenderer>()->GetPropertyBlock(), nullptr);
    EXPECT_EQ(blocks->AffectedCount(), 1u);

    // From here the component stays enabled, so the move itself has to hand out the block and take
    // it back.
    leaves->SetParent(bush);
    EXPECT_NE(leaves->GetComponent<MeshRenderer>()->GetPropertyBlock(), nullptr) << "a child joining takes them";
    leaves->SetParent(nullptr);
    EXPECT_EQ(leaves->GetComponent<MeshRenderer>()->GetPropertyBlock(), nullptr) << "and leaving gives them up";
}

}  // namespace
