// How the 2D path's quads are split into draws: one run per texture and
// clip, in the order given, plain quads riding along with textured ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/QuadRuns.h"
#include "engine/render/Texture.h"

namespace {

using engine::Quad;
using engine::Vector4;

const Vector4 MASK_A(0, 0, 100, 100);
const Vector4 MASK_B(50, 50, 100, 100);

TEST(QuadRunsTest, RunsFollowTexturesAndClipsInOrder) {
    engine::Texture page, other;
    // A clip with a negative width means no clipping, which is the default here.
    auto quad = [](const engine::Texture* texture, Vector4 clip = Vector4(0, 0, -1, -1)) {
        Quad q;
        q.texture = texture;
        q.clip = clip;
        return q;
    };
    struct Case {
        std::string name;
        std::vector<Quad> quads;
        std::size_t runs;
    };
    // Runs are never regrouped by texture, as that would change what is drawn over what: page,
    // other, page stays 3 runs. A quad without a texture fits any page, but a change of clip
    // starts a new run even when the texture is the same.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"plain and textured from one page", {quad(nullptr), quad(&page), quad(nullptr), quad(&page)}, 1},
        {"only plain", {quad(nullptr), quad(nullptr)}, 1},
        {"a second page", {quad(&page), quad(&other), quad(&page)}, 3},
        {"a mask splits", {quad(&page), quad(&page, MASK_A), quad(&page, MASK_A), quad(&page)}, 3},
        {"two masks", {quad(nullptr, MASK_A), quad(nullptr, MASK_B)}, 2},
        {"unclipped quads with other negative widths", {quad(&page, Vector4(1, 2, -1, -1)), quad(&page)}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::QuadRuns::Count(c.quads), c.runs) << c.name;
}

TEST(QuadRunsTest, RunsCoverEveryQuadOnceInDrawOrderAndTakeTheirTexture) {
    engine::Texture page;
    // Quads 0 to 2 are plain, textured and plain and share a run. Quad 3 is split off by its mask,
    // and quad 4 starts a third run because it is unclipped again.
    std::vector<Quad> quads(5);
    quads[1].texture = &page;
    quads[3].clip = MASK_A;
    quads[4].texture = &page;
    std::vector<engine::QuadRun> runs;
    engine::QuadRuns::Split(quads, runs);
    ASSERT_EQ(runs.size(), 3u);
    std::size_t next = 0;
    for (const auto& run : runs) {
        // Each run must begin where the one before ended, so no quad is skipped or drawn twice.
        EXPECT_EQ(run.first, next) << "a later quad never draws before an earlier one";
        next += run.count;
    }
    EXPECT_EQ(next, quads.size());
    EXPECT_EQ(runs[0].texture, &page) << "the plain quad before the textured one joins its run";
    // The masked run holds just a plain quad, so there is no texture for it to take over.
    EXPECT_EQ(runs[1].texture, nullptr);
    EXPECT_EQ(runs[1].clip, MASK_A);
    EXPECT_EQ(runs[2].texture, &page);
}

}  // namespace
