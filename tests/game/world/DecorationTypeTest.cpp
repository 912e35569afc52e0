/*
 * Checks the lookup of decoration types by guid, and the rules that make a type available or
 * locked in a given world. The first test goes through registered resources and the shared library
 * instance, the second runs one hand-built type against a table of small worlds. Both create the
 * runtime first, because resources and worlds depend on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationLibrary.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// Has no forests and no static entities; the caller sets the level and adds decorations and
// characters. A new world for each case keeps the counts from adding up.
std::shared_ptr<World> EmptyWorld() {
    return std::make_shared<World>("template", std::vector<std::shared_ptr<Forest>>{},
                                   std::vector<std::shared_ptr<StaticEntity>>{});
}

TEST(DecorationLibraryTest, FindsAGuidOnlyWithItsExactLetters) {
    testing_support::GameTestRuntime t;
    t.AddResource("Decorations/Bench", {{"$type", "DecorationType"}, {"guid", "abcdef01-0000-4000-8000-000000000001"}});
    t.AddResource("DecorationLibrary", {{"$type", "DecorationLibrary"}, {"guid", "lib"},
                                        {"List", {"abcdef01-0000-4000-8000-000000000001"}}});
    const DecorationLibrary* library = DecorationLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // The guid in List is resolved to the loaded type, whose name is the last part of its resource
    // path.
    ASSERT_EQ(library->List.size(), 1u);
    const DecorationType* bench = library->List[0];
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->Name(), "Bench");
    EXPECT_EQ(library->FindByGuid("abcdef01-0000-4000-8000-000000000001"), bench);
    // The comparison is exact: the same guid in capitals is not found, and an empty guid matches
    // no entry.
    EXPECT_EQ(library->FindByGuid("ABCDEF01-0000-4000-8000-000000000001"), nullptr);
    EXPECT_EQ(library->FindByGuid(""), nullptr);
}

// Available needs fewer than MaxAmount placed, the required level and the required character.
// Locked looks only at level and character, so with 2 of 2 placed at level 3 the type is neither
// available nor locked.
TEST(DecorationTypeTest, AvailabilityFollowsCountLevelAndCharacter) {
    testing_support::GameTestRuntime t;  // the world reads the runtime's clock
    CharacterType lina;
    DecorationType type;
    type.MaxAmount = 2;
    type.RequiredLevel = 3;
    type.RequiredCharacter = &lina;
    const struct {
        int placed;
        int level;
        bool linaLives;
        bool available;
        bool locked;
    } cases[] = {{0, 3, true, true, false}, {1, 5, true, true, false}, {2, 3, true, false, false},
                 {0, 2, true, false, true}, {0, 3, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.placed << " placed, level " << c.level << ", Lina " << c.linaLives);
        const auto world = EmptyWorld();
        world->ExperienceLevel = c.level;
        for (int i = 0; i < c.placed; ++i) world->Decorations.push_back(std::make_shared<Decoration>(&type));
        // A decoration without a type is in every world, so CurrentAmount has to pass over it:
        // with 0 placed the list holds one entry, yet the count is 0.
        world->Decorations.push_back(std::make_shared<Decoration>(nullptr));
        if (c.linaLives) world->AddCharacter(std::make_shared<Character>(&lina));
        EXPECT_EQ(type.CurrentAmount(*world), c.placed);
        EXPECT_EQ(type.IsAvailable(*world), c.available);
        EXPECT_EQ(type.IsLocked(*world), c.locked);
    }
}

}  // namespace
