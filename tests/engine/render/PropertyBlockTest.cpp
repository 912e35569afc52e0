// A renderer's property blocks: values over the shared material for it
// alone, drawn in a batch of its own, gone again without a copy left.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::PrimitiveShape;
using engine::ShaderProperties;
using engine::Vector3;
using engine::Vector4;

// Sets up a camera and two boxes that differ only in position. Without property blocks they share
// one batch of two instances, so any further draw in these tests comes from a block on the second
// box.
class PropertyBlockTest : public ::testing::Test, protected render_test::RenderFixture {
protected:
    PropertyBlockTest() {
        AddCamera(Vector3(0.0f, 0.0f, -10.0f));
        plain = AddRenderer(PrimitiveShape::Box, Vector3(-1.0f, 0.0f, 0.0f));
        blocked = AddRenderer(PrimitiveShape::Box, Vector3(1.0f, 0.0f, 0.0f));
    }

    // The argument is stored under _Glow, a name the shared material does not have, so finding it
    // in a draw proves that it came from the block.
    static ShaderProperties Block(float opacity) {
        ShaderProperties block;
        block.SetFloat("_Glow", opacity);
        return block;
    }

    engine::MeshRenderer* plain = nullptr;
    engine::MeshRenderer* blocked = nullptr;
};

TEST_F(PropertyBlockTest, ABlockDrawsOverTheSharedMaterialWithoutCopyingIt) {
    blocked->SetPropertyBlock(Block(0.5f));
    const auto& draws = Frame().views.at(0).draws;
    ASSERT_EQ(draws.size(), 2u);
    // The order of the two draws is not assumed; the one carrying the value is searched for and
    // must be alone.
    std::size_t withBlock = 0;
    for (const auto& draw : draws)
        if (draw.overrides.HasFloat("_Glow")) {
            ++withBlock;
            EXPECT_EQ(draw.overrides.GetFloat("_Glow"), 0.5f);
            EXPECT_EQ(draw.instances.size(), 1u);
        }
    EXPECT_EQ(withBlock, 1u);
    // The renderer has neither made a material of its own nor written the value into the shared
    // one.
    EXPECT_FALSE(blocked->HasInstanceMaterial());
    EXPECT_FALSE(blocked->GetSharedMaterial()->HasFloat("_Glow"));
}

TEST_F(PropertyBlockTest, TheFirstSlotWinsOverTheWholeRendererAndOtherSlotsShowNowhere) {
    struct Case {
        int slot;
        float expected;
    };
    blocked->SetPropertyBlock(Block(0.25f));
    // The order matters: slot 1 is set first and the whole renderer's 0.25 still shows, then slot
    // 0 is set and its 0.75 takes over.
    for (const Case c : {Case{1, 0.25f}, Case{0, 0.75f}}) {
        blocked->SetPropertyBlock(Block(c.slot == 0 ? 0.75f : 0.9f), c.slot);
        ASSERT_NE(blocked->DrawnOverrides(), nullptr);
        EXPECT_EQ(blocked->DrawnOverrides()->GetFloat("_Glow"), c.expected) << "slot " << c.slot;
    }
    // The block of slot 1 is not drawn, but it is still stored and can be read back.
    EXPECT_EQ(blocked->GetPropertyBlock(1)->GetFloat("_Glow"), 0.9f);
}

TEST_F(PropertyBlockTest, ClearedBlocksLeaveNothingAndTheRenderersBatchAgain) {
    auto texture = std::make_shared<engine::Texture>(engine::Image(2, 2));
    ShaderProperties block;
    // A texture alone is enough to split the batch, just as a float is.
    block.SetTexture("_Mask", texture);
    blocked->SetPropertyBlock(block);
    EXPECT_EQ(Frame().views.at(0).draws.size(), 2u);
    blocked->ClearPropertyBlocks();
    EXPECT_EQ(blocked->DrawnOverrides(), nullptr);
    EXPECT_EQ(blocked->GetPropertyBlock(), nullptr);
    const auto& draws = Frame().views.at(0).draws;
    ASSERT_EQ(draws.size(), 1u);
    // Both boxes are back in a single draw, with no empty override left behind to keep them apart.
    EXPECT_EQ(draws[0].instances.size(), 2u);
    EXPECT_TRUE(draws[0].overrides.IsEmpty());
}

TEST_F(PropertyBlockTest, TheCameraTellsTheBackendItWantsItsDepth) {
    EXPECT_FALSE(Frame().views.at(0).setup.depthTexture);
    // The mode is changed between two frames, and the next frame's view setup must pick it up.
    engine::Camera::Main()->depthTextureMode = engine::Camera::DepthTextureMode::Depth;
    EXPECT_TRUE(Frame().views.at(0).setup.depthTexture);
}

}  // namespace
