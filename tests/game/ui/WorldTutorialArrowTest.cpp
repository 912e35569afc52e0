// The world's tutorial arrow: which entity it points at (its forest first,
// then any forest, then the landmarks and buildings), and what it keeps
// when it finds no view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tutorial/WorldTutorialArrowComponent.h"
#include "game/views/StaticEntityView.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// These ids tie the JSON resources to the lookups in the fixture's constructor, so both places
// must use the same constant.
constexpr const char* ROCK = "eeeeeeee-0000-4000-8000-000000000001";
constexpr const char* HUT = "eeeeeeee-0000-4000-8000-000000000002";

class WorldTutorialArrowTest : public ::testing::Test {
protected:
    WorldTutorialArrowTest() {
        // The types have to be added before FindByGuid can return them. The tests then share these
        // pointers, and entities are matched to the arrow by them.
        t.AddResource("Entities/Rock", {{"$type", "StaticEntityType"}, {"guid", ROCK}});
        t.AddResource("Entities/Hut", {{"$type", "StaticEntityType"}, {"guid", HUT}});
        rock = t.runtime->Assets().FindByGuid<StaticEntityType>(ROCK);
        hut = t.runtime->Assets().FindByGuid<StaticEntityType>(HUT);
        scene = &t.runtime->Scenes().CreateScene("Game");
    }
    // The world instance is global, so it is cleared to keep one test's world out of the next.
    // This body runs before the members are destroyed, so the instance is let go while the runtime
    // that provides the entity types still exists.
    ~WorldTutorialArrowTest() override { World::SetInstance(nullptr); }

    // Entities keep the order of the types given, and a type may appear twice; the expected
    // indices below rely on both.
    std::shared_ptr<Forest> AreaWith(const std::string& guid, std::vector<const EntityType*> types) {
        auto forest = std::make_shared<Forest>(guid);
        for (const EntityType* type : types) forest->AddEntity(std::make_shared<GridEntity>(type));
        return forest;
    }

    testing_support::GameTestRuntime t;
    const StaticEntityType* rock = nullptr;
    const StaticEntityType* hut = nullptr;
    engine::Scene* scene = nullptr;
};

TEST_F(WorldTutorialArrowTest, ItLooksInItsForestThenInAnyForestThenAmongTheBuildings) {
    const auto first = AreaWith("first", {hut, rock});
    const auto own = AreaWith("own", {rock, rock});
    const auto empty = AreaWith("empty", {hut});
    const auto building = std::make_shared<StaticEntity>(rock, "building");
    const World world("test", {first, own, empty}, {std::make_shared<StaticEntity>(hut, "other"), building});
    struct Case {
        const char* forestGuid;
        const EntityType* type;
        const Entity* expected;
    };
    // A named forest wins over earlier ones, and the first of its two rocks is taken. An unknown
    // forest leads to a search through all forests, which finds the rock at index 1 of the first.
    // A forest that exists but lacks the type goes straight to the buildings: "empty" gives the
    // building although other forests have rocks. A null type finds nothing.
    const std::vector<Case> cases = {
        {"own", rock, own->Entities()[0].get()},
        {"no such forest", rock, first->Entities()[1].get()},
        {"", rock, first->Entities()[1].get()},
        {"empty", rock, building.get()},
        {"own", nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldTutorialArrowComponent::FindEntity(world, c.forestGuid, c.type), c.expected) << c.forestGuid;

    const World bare("test", {AreaWith("own", {hut})}, {});
    EXPECT_EQ(WorldTutorialArrowComponent::FindEntity(bare, "own", rock), nullptr) << "nothing of the type anywhere";
}

TEST_F(WorldTutorialArrowTest, AnArrowWithoutAViewKeepsItsPointAndOneNeverFoundStaysHidden) {
    auto building = std::make_shared<StaticEntity>(hut, "hut");
    World::SetInstance(std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                               std::vector<std::shared_ptr<StaticEntity>>{building}));
    engine::SceneObject* arrowObject = engine::SceneObject::CreateIn(*scene, "Arrow");
    // The object stays inactive until its components and fields are set, so the arrow already has
    // its type and offset when it is activated.
    arrowObject->SetActive(false);
    arrowObject->AddComponent<engine::RectTransform>();
    auto* group = arrowObject->AddComponent<engine::CanvasGroup>();
    auto* arrow = arrowObject->AddComponent<WorldTutorialArrowComponent>();
    arrow->entityType = hut;
    arrow->offset = engine::Vector3(0.0f, 3.0f, 0.0f);
    arrowObject->SetActive(true);
    t.Frames(1);
    EXPECT_FALSE(arrow->HasTarget()) << "the hut has no view yet";
    // The arrow is hidden through the group's alpha while its object stays active.
    EXPECT_EQ(group->alpha, 0.0f);

    engine::SceneObject* viewObject = engine::SceneObject::CreateIn(*scene, "Hut");
    viewObject->localPosition = engine::Vector3(5.0f, 0.0f, 7.0f);
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<StaticEntityView>();
    // The same guid as the building's, which is the entity the arrow will find for its type.
    view->guid = "hut";
    viewObject->SetActive(true);
    view->LinkModel(building);
    // Switching the object off and on makes the arrow look for its view again. Its point is then
    // the view's position plus the offset: (5, 0, 7) + (0, 3, 0) = (5, 3, 7).
    arrowObject->SetActive(false);
    arrowObject->SetActive(true);
    EXPECT_EQ(arrow->EntityView(), view);
    EXPECT_EQ(arrow->WorldPosition(), engine::Vector3(5.0f, 3.0f, 7.0f));

    engine::SceneObject::Destroy(viewObject);
    // The frame lets the destruction finish, so the next activation finds the entity but no view
    // for it. The view pointer becomes null while the point stays.
    t.Frames(1);
    arrowObject->SetActive(false);
    arrowObject->SetActive(true);
    EXPECT_EQ(arrow->EntityView(), nullptr);
    EXPECT_EQ(arrow->WorldPosition(), engine::Vector3(5.0f, 3.0f, 7.0f)) << "the last point is kept";
}

}  // namespace
