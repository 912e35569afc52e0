// Animal groups by facts: one group per fact found, never more groups than
// facts (also when facts are added at the cap), the restore at start-up and
// groups naming an area that does not exist.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/AnimalFactsView.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/views/AreaComponent.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using canopy::AnimalType;

// The smallest concrete group: it draws nothing, and SetArea lets a test write the area name kept
// in the base class.
class Group : public canopy::BaseAnimalBehaviourView {
public:
    void SetArea(std::string value) { area = std::move(value); }

protected:
    void UpdateVisuals(float, float) override {}
};

// Supplies a turtle with 3 facts, a moth with 2 and a single area object, "Area1". The view is
// created but not initialized, because each test first places its groups and sets up the facts,
// then calls Initialize() itself.
class AnimalFactsViewTest : public ::testing::Test {
protected:
    AnimalFactsViewTest() {
        turtle = Animal("Turtle", 3);
        moth = Animal("Moth", 2);
        t.MakeWorld(2, 2);
        engine::SceneObject::CreateIn(scene, "Area1")->AddComponent<canopy::AreaComponent>();
        view = engine::SceneObject::CreateIn(scene, "AnimalFactsView")->AddComponent<canopy::AnimalFactsView>();
    }
    // The counter supplies the last digit of the guid, which keeps the types apart; the format
    // holds for up to nine types in one fixture.
    const AnimalType* Animal(const std::string& name, int facts) {
        return t.Asset<AnimalType>("Animals/" + name, {{"$type", "AnimalType"},
                                                       {"guid", "dddddddd-0000-4000-8000-00000000000" + std::to_string(++guids)},
                                                       {"factsAmount", facts},
                                                       {"factTermsBase", name}});
    }
    // Returns the last group made, or null when n is 0. The groups start without being activated
    // here.
    Group* Groups(const AnimalType* type, int n, const std::string& area = "") {
        Group* last = nullptr;
        for (int i = 0; i < n; ++i) {
            last = engine::SceneObject::CreateIn(scene, "Group")->AddComponent<Group>();
            last->SetType(type);
            last->SetArea(area);
        }
        return last;
    }
    // Adds 1 for each group that has this very type object and is active, so groups of the other
    // kind never count.
    int On(const AnimalType* type) const {
        int on = 0;
        for (const Group* group : t.runtime->FindObjectsOfType<Group>(true)) on += group->Type() == type && group->IsActive();
        return on;
    }
    // Adds the facts one call at a time and hands over the type's own factsAmount, so additions
    // beyond it can be tested.
    void AddFacts(const AnimalType* type, int n) {
        for (int i = 0; i < n; ++i) t.world->AnimalFactTracker.AddAmount(type, type->factsAmount);
    }

    testing_support::WorldFixture t;
    // Bound through t, so it has to be declared after it.
    engine::Scene& scene = t.runtime->Scenes().CreateScene("Scene");
    const AnimalType* turtle = nullptr;
    const AnimalType* moth = nullptr;
    canopy::AnimalFactsView* view = nullptr;
    int guids = 0;
};

TEST_F(AnimalFactsViewTest, EachFactFoundSwitchesOnOneGroupOfItsKind) {
    Groups(turtle, 4);
    Groups(moth, 2);
    view->Initialize();
    EXPECT_EQ(On(turtle), 0);
    AddFacts(turtle, 1);
    EXPECT_EQ(On(turtle), 1);
    AddFacts(turtle, 1);
    EXPECT_EQ(On(turtle), 2);
    EXPECT_EQ(On(moth), 0);
}

TEST_F(AnimalFactsViewTest, FactsAddedAtTheCapSwitchOnNothingMore) {
    struct Case {
        int groups;
        int additions;
        int on;
    };
    // the turtle has 3 facts
    const Case cases[] = {{5, 3, 3}, {5, 6, 3}, {2, 3, 2}, {2, 6, 2}, {0, 4, 0}};
    // The expected number is the smallest of groups, additions and the 3 facts: {5, 6, 3} stops at
    // the facts, {2, 6, 2} runs out of groups, and {0, 4, 0} has nothing to switch on.
    for (const Case& c : cases) {
        // The cases share one scene and one world. The old groups are destroyed, a frame is run
        // and the amount goes back to 0, so that On() counts this case alone.
        for (Group* group : t.runtime->FindObjectsOfType<Group>(true)) engine::SceneObject::Destroy(&group->GetSceneObject());
        t.Frames(1);
        t.world->AnimalFactTracker.SetAmount(turtle, 0, false, false);
        Groups(turtle, c.groups);
        view->Initialize();
        AddFacts(turtle, c.additions);
        EXPECT_EQ(On(turtle), c.on) << c.groups << " groups, " << c.additions << " facts added";
        EXPECT_EQ(view->SwitchedOnByFacts(turtle), c.on);
    }
}

TEST_F(AnimalFactsViewTest, AJumpOfSeveralFactsCatchesUp) {
    Groups(turtle, 5);
    view->Initialize();
    // One change from 0 to 3 has to switch on three groups, not one for the single call.
    t.world->AnimalFactTracker.SetAmount(turtle, 3, true, false);
    EXPECT_EQ(On(turtle), 3);
}

TEST_F(AnimalFactsViewTest, TheRestoreSwitchesOnFurtherGroupsUpToTheFactsFound) {
    Groups(turtle, 5)->Activate();  // on by its own start
    Groups(moth, 1);
    t.world->AnimalFactTracker.SetAmount(turtle, 2, false, false);
    t.world->AnimalFactTracker.SetAmount(moth, 2, false, false);
    view->Initialize();
    // The group that was already on does not use up a fact: 1 of its own plus 2 for the facts
    // found makes 3. The moth has 2 facts but only one group, so it stops at 1.
    EXPECT_EQ(On(turtle), 3);
    EXPECT_EQ(On(moth), 1);
    AddFacts(turtle, 3);  // to the cap of 3: one more by facts
    EXPECT_EQ(On(turtle), 4);
}

TEST_F(AnimalFactsViewTest, GroupsOnInactiveObjectsOrInUnknownAreasStayOff) {
    Group* hidden = Groups(turtle, 1);
    hidden->GetSceneObject().SetActive(false);
    Group* lost = Groups(turtle, 1, "Nowhere");
    Group* placed = Groups(turtle, 1, "Area1");
    engine::MemoryLogSink log;
    // Three facts would be enough for all three groups, so whatever stays off does so because of
    // its object or its area, not for want of facts.
    t.world->AnimalFactTracker.SetAmount(turtle, 3, false, false);
    view->Initialize();
    EXPECT_TRUE(placed->IsActive());
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(lost->IsActive());
    EXPECT_FALSE(lost->IsEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown area 'Nowhere'"));
    EXPECT_EQ(view->ViewItems().size(), 1u);
}

}  // namespace
