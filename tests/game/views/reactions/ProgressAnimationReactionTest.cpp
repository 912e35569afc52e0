// Story keys showing and hiding scenery without an entity.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/views/SpawnVisibilityAnimationComponent.h"
#include "game/views/reactions/ProgressAnimationReaction.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::ProgressionKey;

// Builds a reaction on a "Bridge" object that drives two children, one through an animation
// component and one as a plain object, then feeds it progression keys and reads the children's
// active flags. The keys live in the world singleton, so the fixture installs an empty world
// before building the objects. Initialize takes the state from the keys already held, so the tests
// assign and set keys first; after that, a key being set changes the children straight away, with
// no frame run in between.
class ProgressAnimationReactionTest : public ::testing::Test {
protected:
    ProgressAnimationReactionTest() : scene(t.runtime->Scenes().CreateScene("Area1")) {
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Bridge");
        reaction = object->AddComponent<canopy::ProgressAnimationReaction>();
        animated = engine::SceneObject::Create("Planks", object);
        reaction->referenceComponents.emplace_back(animated->AddComponent<canopy::SpawnVisibilityAnimationComponent>());
        extra = engine::SceneObject::Create("Rope", object);
        reaction->additionalObjects.emplace_back(extra);
        reaction->additionalObjects.emplace_back(nullptr);  // a missing entry is skipped
    }
    // Runs before the members are destroyed, so the world leaves the singleton while the runtime
    // is still there, and the next test doesn't inherit its keys.
    ~ProgressAnimationReactionTest() override { canopy::World::SetInstance(nullptr); }

    canopy::Progression& Keys() { return canopy::World::Instance()->Progression; }
    bool Shown() const { return animated->ActiveSelf() && extra->ActiveSelf(); }
    // Not the opposite of Shown: with one child active and the other not, both return false. The
    // table below therefore checks both, which catches a half-switched pair.
    bool Hidden() const { return !animated->ActiveSelf() && !extra->ActiveSelf(); }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    canopy::ProgressAnimationReaction* reaction = nullptr;
    engine::SceneObject* animated = nullptr;
    engine::SceneObject* extra = nullptr;
};

TEST_F(ProgressAnimationReactionTest, InitializationReadsTheKeysDeactivationFirst) {
    struct Case {
        const char* activation;
        const char* deactivation;
        bool activationHeld, deactivationHeld;
        bool shown;
    };
    // With "open" and "gone" both held the result is hidden, so deactivation wins. "open" assigned
    // but not held starts hidden too.
    const Case cases[] = {
        {"", "", false, false, true},
        {"open", "", false, false, false},
        {"open", "", true, false, true},
        {"open", "gone", true, true, false},
        {"", "gone", false, true, false},
        {"", "gone", false, false, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, as keys set by an earlier case would otherwise still be held.
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "test", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
        reaction->ActivationKey = ProgressionKey(c.activation);
        reaction->DeactivationKey = ProgressionKey(c.deactivation);
        if (c.activationHeld) Keys().SetKey(reaction->ActivationKey);
        if (c.deactivationHeld) Keys().SetKey(reaction->DeactivationKey);
        reaction->Initialize();
        EXPECT_EQ(Shown(), c.shown) << c.activation << "/" << c.deactivation;
        EXPECT_EQ(Hidden(), !c.shown) << c.activation << "/" << c.deactivation;
    }
}

TEST_F(ProgressAnimationReactionTest, ASetKeyAnimatesAndARemovedOneChangesNothing) {
    reaction->ActivationKey = ProgressionKey("open");
    reaction->DeactivationKey = ProgressionKey("gone");
    reaction->Initialize();
    EXPECT_TRUE(Hidden());

    Keys().SetKey(ProgressionKey("open"));
    EXPECT_TRUE(Shown());
    Keys().RemoveKey(ProgressionKey("open"));
    EXPECT_TRUE(Shown());

    // Both children are still shown here although "open" was removed, so it is this key alone that
    // hides them.
    Keys().SetKey(ProgressionKey("gone"));
    EXPECT_TRUE(Hidden());
    Keys().RemoveKey(ProgressionKey("gone"));
    EXPECT_TRUE(Hidden());

    Keys().SetKey(ProgressionKey("open"));
    // Hides even though the activation key is held.
    reaction->ForceHide();
    EXPECT_TRUE(Hidden());
}

}  // namespace
