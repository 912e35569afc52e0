// The store's transactions paid into a world travel with its save, and a
// save from before they were kept loads with none.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

TEST(GrantedTransactionsSaveTest, TheIdsComeBackAndAnOlderSaveLoadsWithNone) {
    SaveFixture t;
    const std::shared_ptr<World> world = t.RichWorld();
    world->GrantedTransactionIds = {"GPA.1", "sandbox-2"};
    const std::string text = Serialization::Serialize(Snapshot(world, 0));
    const std::shared_ptr<Snapshot> back = Serialization::DeserializeSnapshot(text);
    EXPECT_EQ(back->World->GrantedTransactionIds, (std::vector<std::string>{"GPA.1", "sandbox-2"}));

    nlohmann::ordered_json older = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(older["World"].erase("GrantedTransactionIds"), 1u);
    std::shared_ptr<Snapshot> old;
    ASSERT_NO_THROW(old = Serialization::DeserializeSnapshot(older.dump()));
    EXPECT_TRUE(old->World->GrantedTransactionIds.empty());
    EXPECT_EQ(old->World->Experience, world->Experience);
}

}  // namespace
