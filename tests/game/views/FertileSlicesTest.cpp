// The fertile ground's slices: which of the five looks a slice shows, which
// neighbours each of the six slices reads, and what the foliage is told.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/FertileSliceComponent.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/Tile.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::FertileGroundComponent;
using canopy::FertileSliceComponent;
using Edge = FertileGroundComponent::Edge;
using Look = FertileSliceComponent::Look;

// Indexed by Edge values, so the order must follow that enum: clockwise, starting at the right.
const char* const SLICE_NAMES[] = {"Right", "DownRight", "DownLeft", "Left", "UpLeft", "UpRight"};
// Indexed by Look values; reordering it would mislabel the looks in the template as well as in the
// results.
const char* const LOOK_NAMES[] = {"Empty", "Solo", "HalfLeft", "HalfRight", "Full"};

// Counts what a foliage piece was told.
class RecordingFoilage : public canopy::SpawnAnimationComponent {
public:
    void ResetToStart() override { told.push_back("reset"); }
    void PlaySpawnAnimation() override { told.push_back("spawn"); }
    // The flag goes into the text, so that a completion at start-up can be told from a later one.
    void CompleteSpawnAnimation(bool isStartup) override { told.push_back(isStartup ? "complete startup" : "complete"); }
    void PlayDespawnAnimation() override { told.push_back("despawn"); }
    void CompleteDespawnAnimation() override { told.push_back("complete despawn"); }
    // Kept in call order, so the last entry is the latest instruction.
    std::vector<std::string> told;
};

// A fertile tile's template: six slices of five looks each, and one foliage.
nlohmann::json GroundTemplate() {
    using nlohmann::json;
    json ground = {{"$type", "FertileGroundComponent"}, {"foilages", {"Foilage"}}};
    // Must list the slices in the same order as SLICE_NAMES, or a field would point to the wrong
    // slice.
    const char* const fields[] = {"rightSlice", "downRightSlice", "downLeftSlice", "leftSlice", "upLeftSlice", "upRightSlice"};
    json children = json::array({{{"name", "Foilage"}, {"components", {{{"$type", "RecordingFoilage"}}}}}});
    for (int edge = 0; edge < 6; ++edge) {
        const std::string slice = SLICE_NAMES[edge];
        ground[fields[edge]] = slice;
        json component = {{"$type", "FertileSliceComponent"}};
        json looks = json::array();
        const char* const lookFields[] = {"emptyVisual", "soloVisual", "halfLeftVisual", "halfRightVisual", "fullVisual"};
        for (int look = 0; look < 5; ++look) {
            // Paths run from the template's root, as in Right/Solo, and not from the slice that
            // holds the component.
            component[lookFields[look]] = slice + "/" + LOOK_NAMES[look];
            looks.push_back({{"name", LOOK_NAMES[look]}});
        }
        children.push_back({{"name", slice}, {"components", {component}}, {"children", looks}});
    }
    return {{"name", "Ground"}, {"components", {ground}}, {"children", children}};
}

struct FertileSlicesTest : ::testing::Test {
    FertileSlicesTest() {
        t.runtime->Scenes().CreateScene("Main");
        // The template names this component type, so it has to be registered before the template
        // is instantiated.
        t.runtime->Components().Register<RecordingFoilage>("RecordingFoilage");
        t.runtime->Templates().Add("Ground", GroundTemplate());
        ground = t.runtime->Templates().Instantiate("Ground", nullptr)->GetComponent<FertileGroundComponent>();
        // The tiles are owned here and passed on as raw pointers, so they remain valid between
        // calls to Show.
        for (int i = 0; i < 6; ++i) tiles.push_back(std::make_unique<canopy::Tile>(engine::Vector2(static_cast<float>(i))));
    }

    // Neighbours in the order right, bottom right, bottom left, left, top
    // left, top right; '1' fertile, '0' dry, '-' missing.
    void Show(const std::string& neighbours, bool showFoilage = true, bool instant = true) {
        std::array<const canopy::Tile*, 6> around{};
        // Position i of the text is the neighbour at edge i. In "101-00" the right and bottom left
        // ones are fertile, and the left one is passed as null.
        for (std::size_t i = 0; i < 6; ++i) {
            tiles[i]->IsFertile = neighbours[i] == '1';
            around[i] = neighbours[i] == '-' ? nullptr : tiles[i].get();
        }
        ground->UpdateVisual(around[0], around[1], around[2], around[3], around[4], around[5], showFoilage, instant);
    }

    // Joins the names of the looks in edge order, and on the way checks that what a slice reports
    // is what its objects show.
    std::string Looks() const {
        std::string shown;
        for (int edge = 0; edge < 6; ++edge) {
            const FertileSliceComponent* slice = ground->Slice(static_cast<Edge>(edge));
            shown += std::string(shown.empty() ? "" : " ") + LOOK_NAMES[static_cast<int>(slice->ActiveLook())];
            int active = 0;
            // Counts all five looks, so one left on from an earlier update is caught even when the
            // right one is showing too.
            for (int look = 0; look < 5; ++look) active += slice->Visual(static_cast<Look>(look))->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(active, 1) << "exactly one look of slice " << SLICE_NAMES[edge];
            EXPECT_TRUE(slice->Visual(slice->ActiveLook())->ActiveSelf());
        }
        return shown;
    }

    testing_support::GameTestRuntime t;
    FertileGroundComponent* ground = nullptr;
    std::vector<std::unique_ptr<canopy::Tile>> tiles;
};

// The bridge decides first: without it the slice is Empty even between two fertile sides. With it,
// the sides choose the look, and a half look is named after the side that is fertile.
TEST(FertileSliceTest, TheBridgeAndItsSidesPickOneOfFiveLooks) {
    struct Case {
        bool left, right, bridge;
        Look look;
    };
    const Case cases[] = {
        {false, false, false, Look::Empty}, {true, true, false, Look::Empty},     {true, false, false, Look::Empty},
        {false, false, true, Look::Solo},   {true, false, true, Look::HalfLeft},  {false, true, true, Look::HalfRight},
        {true, true, true, Look::Full},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FertileSliceComponent::LookFor(c.left, c.right, c.bridge), c.look)
            << "left " << c.left << " right " << c.right << " bridge " << c.bridge;
}

// Going clockwise, the left side is the edge before the slice and the right side the one after,
// wrapping round at the ends: Right, at 0, reads TopRight, at 5, and BottomRight, at 1. The bridge
// is the edge the slice faces.
TEST(FertileSliceTest, EachSliceReadsTheNeighboursBesideTheOneItFaces) {
    struct Case {
        Edge slice, left, right;
    };
    const Case cases[] = {
        {Edge::Right, Edge::TopRight, Edge::BottomRight},   {Edge::BottomRight, Edge::Right, Edge::BottomLeft},
        {Edge::BottomLeft, Edge::BottomRight, Edge::Left},  {Edge::Left, Edge::BottomLeft, Edge::TopLeft},
        {Edge::TopLeft, Edge::Left, Edge::TopRight},        {Edge::TopRight, Edge::TopLeft, Edge::Right},
    };
    for (const Case& c : cases) {
        const FertileGroundComponent::SliceSides sides = FertileGroundComponent::SidesOf(c.slice);
        EXPECT_EQ(sides.left, c.left) << SLICE_NAMES[c.slice];
        EXPECT_EQ(sides.right, c.right) << SLICE_NAMES[c.slice];
        EXPECT_EQ(sides.bridge, c.slice) << SLICE_NAMES[c.slice];
    }
}

// In "110000" the right slice has its bridge and its right side, bottom right, and so shows
// HalfRight; the bottom right slice has the right edge on its left and shows HalfLeft. The bottom
// left slice stays Empty although its left side is fertile, because its own bridge is dry.
TEST_F(FertileSlicesTest, TheAuthoredSlicesFollowTheNeighbours) {
    struct Case {
        const char* neighbours;
        const char* looks;
    };
    const Case cases[] = {
        {"000000", "Empty Empty Empty Empty Empty Empty"},
        {"------", "Empty Empty Empty Empty Empty Empty"},
        {"100000", "Solo Empty Empty Empty Empty Empty"},
        {"110000", "HalfRight HalfLeft Empty Empty Empty Empty"},
        {"100001", "HalfLeft Empty Empty Empty Empty HalfRight"},
        {"101-00", "Solo Empty Solo Empty Empty Empty"},
        {"111111", "Full Full Full Full Full Full"},
    };
    for (const Case& c : cases) {
        // The same ground goes through all cases, so looks from the case before must be switched
        // off again.
        Show(c.neighbours);
        EXPECT_EQ(Looks(), c.looks) << c.neighbours;
    }
    // One update for each of the seven cases, so a new row changes this number. The edge check
    // below relies on the last row being all fertile.
    EXPECT_EQ(ground->UpdateCount(), 7) << "and it still records what it was told";
    EXPECT_TRUE(ground->IsEdgeFertile(Edge::Right));
}

TEST_F(FertileSlicesTest, TheFoilageIsResetWhenMadeThenToldByTheTwoFlags) {
    auto* foilage = ground->GetSceneObject().GetComponentInChildren<RecordingFoilage>(true);
    ASSERT_NE(foilage, nullptr);
    // Exactly one entry before any update shows that the reset comes from making the ground.
    EXPECT_EQ(foilage->told, std::vector<std::string>{"reset"});
    struct Case {
        bool show, instant;
        const char* told;
    };
    const Case cases[] = {{true, true, "complete startup"}, {false, true, "reset"}, {true, false, "spawn"},
                          {false, false, "despawn"}};
    for (const Case& c : cases) {
        // The neighbours stay dry in all four cases, so the two flags alone account for the
        // different instructions.
        Show("000000", c.show, c.instant);
        EXPECT_EQ(foilage->told.back(), c.told) << "show " << c.show << " instant " << c.instant;
    }
}

}  // namespace
