// The kinds' settings assets: state tables read by name, unknown names
// reported, and a missing state standing in rather than failing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "game/creatures/flocks/BirdBoidSettings.h"
#include "game/creatures/flocks/FishBoidSettings.h"

namespace {

using canopy::BirdBoidSettings;
using canopy::FishBoidSettings;
using BirdType = BirdBoidSettings::StateType;

TEST(FlockKindSettings, ABirdStateTableReadsDurationsAndFollowersByName) {
    const nlohmann::json data = {
        {"MaxVelocity", 3.0},
        {"LandVelocity", 1.2},
        {"States",
         {{{"Type", "Land"}, {"DurationMin", 0.5}, {"DurationMax", 1.5}, {"NextTypes", {"IdleOnGround", "Hover"}}},
          {{"Type", "Cruising"}, {"NextTypes", {"Land"}}}}}};
    // The reader collects errors instead of throwing, so one bad name doesn't stop the rest of the
    // table from being read.
    engine::AssetReader reader("test");
    BirdBoidSettings settings;
    settings.Read(data, reader);
    // Only the follower is counted. The table also lacks most bird states, and that raises no
    // error, unlike in the fish table below.
    EXPECT_EQ(reader.ErrorCount(), 1u) << "the unknown follower 'Hover'";
    EXPECT_FLOAT_EQ(settings.MaxVelocity, 3.0f);
    EXPECT_FLOAT_EQ(settings.LandVelocity, 1.2f);
    const BirdBoidSettings::State& land = settings.GetStateByType(BirdType::Land);
    EXPECT_FLOAT_EQ(land.DurationMin, 0.5f);
    EXPECT_FLOAT_EQ(land.DurationMax, 1.5f);
    // The unknown name is dropped and the known one beside it is kept.
    EXPECT_EQ(land.NextTypes, std::vector<BirdType>{BirdType::IdleOnGround});
    // GroundHop has no row, so the lookup builds a state of the type asked for. A caller gets a
    // usable state either way.
    const BirdBoidSettings::State& missing = settings.GetStateByType(BirdType::GroundHop);
    EXPECT_EQ(missing.Type, BirdType::GroundHop);
    EXPECT_EQ(missing.NextTypes, std::vector<BirdType>{BirdType::Cruising}) << "a stand-in leads back to cruising";
}

// Fish need all three of their states, and a missing one counts as an error. The rows that are
// present are still read, as the duration of 3 shows.
TEST(FlockKindSettings, AFishTableWithoutEveryStateIsReported) {
    const nlohmann::json data = {{"States", {{{"Type", "Cruising"}}, {{"Type", "Scared"}, {"DurationMax", 3.0}}}}};
    engine::AssetReader reader("test");
    FishBoidSettings settings;
    settings.Read(data, reader);
    EXPECT_EQ(reader.ErrorCount(), 1u) << "no AvoidWall";
    EXPECT_FLOAT_EQ(settings.GetStateByType(FishBoidSettings::StateType::Scared).DurationMax, 3.0f);
}

}  // namespace
