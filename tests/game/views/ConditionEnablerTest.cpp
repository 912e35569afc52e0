// The scenery switches: objects shown by keys, levels and visits, and the
// seeded random choice of scenery.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/ui/tutorial/WorldTutorialArrowComponent.h"
#include "game/views/StaticEntityView.h"
#include "game/views/enablers/JobVisitedEnablerComponent.h"
#include "game/views/enablers/LevelEnablerComponent.h"
#include "game/views/enablers/ProgressionKeyEnablerComponent.h"
#include "game/views/enablers/ResourceConverterVisitedEnablerComponent.h"
#include "game/views/enablers/SceneObjectEnabler.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// The hut's single stage names this job by its guid, which is how the two resources find each
// other.
constexpr const char* JOB = "dddddddd-0000-4000-8000-000000000001";
constexpr const char* HUT = "dddddddd-0000-4000-8000-000000000002";

// Gives the enabler tests a world, a job and a type of hut that offers this job. An enabler is
// judged by the active flag of its own object. Tests set an enabler's fields after Place and then
// run a frame, in which it decides for the first time.
class ConditionEnablerTest : public ::testing::Test {
protected:
    ConditionEnablerTest() {
        // Both resources must be registered before FindByGuid looks them up below.
        t.AddResource("Jobs/Repair", {{"$type", "JobType"}, {"guid", JOB}, {"duration", 10}});
        t.AddResource("Entities/Landmarks/Hut",
                      {{"$type", "StaticEntityType"}, {"guid", HUT}, {"Stages", {{{"JobType", JOB}}}}});
        scene = &t.runtime->Scenes().CreateScene("Area1");
        world = std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                        std::vector<std::shared_ptr<StaticEntity>>{});
        World::SetInstance(world);
        job = t.runtime->Assets().FindByGuid<JobType>(JOB);
        hutType = t.runtime->Assets().FindByGuid<StaticEntityType>(HUT);
    }
    // The world instance is global, so it is cleared before the next test begins.
    ~ConditionEnablerTest() override { World::SetInstance(nullptr); }

    // The object is active from the start, so the component is live before its fields are filled
    // in. Components that need their fields on waking are built on an inactive object instead, as
    // in PlaceHut.
    template <class T> T* Place(const char* name) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        return object->AddComponent<T>();
    }
    static bool Shown(const engine::Component* component) { return component->GetSceneObject().ActiveSelf(); }

    // A hut at its final stage with its job available, linked to its view.
    StaticEntityView* PlaceHut() {
        hut = std::make_shared<StaticEntity>(hutType, "hut");
        // This world replaces the fixture's, because the hut is handed over in the constructor.
        // Keys set in the former world are not carried over, and world refers to the new one from
        // here on.
        world = std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                        std::vector<std::shared_ptr<StaticEntity>>{hut});
        World::SetInstance(world);
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, "Hut");
        // Off until the guid is set, so the view does not wake without it. The model is linked
        // once the object is on.
        object->SetActive(false);
        auto* view = object->AddComponent<StaticEntityView>();
        view->guid = "hut";
        object->SetActive(true);
        view->LinkModel(hut);
        return view;
    }

    // Declared first and so destroyed last, after the shared pointers to the world and the hut are
    // released.
    testing_support::GameTestRuntime t;
    engine::Scene* scene = nullptr;
    std::shared_ptr<World> world;
    const JobType* job = nullptr;
    const StaticEntityType* hutType = nullptr;
    // Null until PlaceHut is called, and replaced at each call.
    std::shared_ptr<StaticEntity> hut;
};

// No frame runs after the first one: setting or removing a key changes the objects at once. This
// works for hidden objects too, so an enabler must not stop listening when it switches its own
// object off.
TEST_F(ConditionEnablerTest, AKeyEnablerFollowsItsKeysAndKeepsListeningWhileHidden) {
    // With neither a single key nor a list it stays hidden, whatever keys are set later.
    auto* keyless = Place<ProgressionKeyEnablerComponent>("Keyless");
    auto* single = Place<ProgressionKeyEnablerComponent>("Single");
    single->enableOnKey = ProgressionKey("rain");
    auto* any = Place<ProgressionKeyEnablerComponent>("Any");
    any->anyKeys = {ProgressionKey("a"), ProgressionKey("b")};
    auto* emptyEntry = Place<ProgressionKeyEnablerComponent>("EmptyEntry");
    emptyEntry->anyKeys = {ProgressionKey("")};
    t.Frames(1);
    EXPECT_FALSE(Shown(keyless));
    EXPECT_FALSE(Shown(single));
    EXPECT_FALSE(Shown(any));
    EXPECT_TRUE(Shown(emptyEntry)) << "an empty key counts as set";

    world->Progression.SetKey(ProgressionKey("rain"));
    // One key of the list is enough: "a" is never set.
    world->Progression.SetKey(ProgressionKey("b"));
    EXPECT_TRUE(Shown(single));
    EXPECT_TRUE(Shown(any));
    EXPECT_FALSE(Shown(keyless));
    world->Progression.RemoveKey(ProgressionKey("rain"));
    EXPECT_FALSE(Shown(single));
}

// The new level is read when the signal arrives. At level 4 the signal leaves the marker hidden;
// at 5, equal to the required level, it shows it without another frame.
TEST_F(ConditionEnablerTest, ALevelEnablerTurnsOnAtTheLevelUpToItsLevel) {
    auto* enabler = Place<LevelEnablerComponent>("Marker");
    enabler->requiredLevel = 5;
    world->ExperienceLevel = 4;
    t.Frames(1);
    EXPECT_FALSE(Shown(enabler));
    EventBus::LeveledUpSignal.Dispatch();
    EXPECT_FALSE(Shown(enabler));
    world->ExperienceLevel = 5;
    EventBus::LeveledUpSignal.Dispatch();
    EXPECT_TRUE(Shown(enabler));
}

// With no building to wait for, the visited key alone decides, and setting it hides the marker
// without a frame or a Refresh.
TEST_F(ConditionEnablerTest, AJobMarkerWithoutArrowGoesAsSoonAsTheJobIsVisited) {
    auto* marker = Place<JobVisitedEnablerComponent>("Marker");
    marker->jobType = job;
    t.Frames(1);
    EXPECT_TRUE(Shown(marker));
    world->Progression.SetKey(job->JobVisitedProgressionKey());
    EXPECT_FALSE(Shown(marker));
}

// Each row starts from a hut that offers its job, so the marker is shown first, and then takes
// away one condition. That proves the single change is what hides the marker.
TEST_F(ConditionEnablerTest, AJobMarkerAtAHutWaitsForTheHutToOfferItsJob) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(StaticEntityView&, StaticEntity&);
    };
    const std::vector<Case> cases = {
        {"locked", [](StaticEntityView& view, StaticEntity&) { view.requiredKey = ProgressionKey("never"); }},
        {"in the fog", [](StaticEntityView& view, StaticEntity&) { view.IsOutOfFog = false; }},
        {"exhausted", [](StaticEntityView&, StaticEntity& entity) { entity.ExhaustedTimer = 60.0f; }},
        {"not at its final stage", [](StaticEntityView&, StaticEntity& entity) { entity.StageIndex = -1; }},
    };
    for (const Case& c : cases) {
        StaticEntityView* view = PlaceHut();
        auto* marker = Place<JobVisitedEnablerComponent>("Marker");
        marker->jobType = job;
        marker->SetArrowTarget(view);
        t.Frames(1);
        EXPECT_TRUE(Shown(marker)) << c.what;
        c.change(*view, *hut);
        // The changes are plain writes to fields, so the marker is asked to decide again.
        marker->Refresh();
        EXPECT_FALSE(Shown(marker)) << c.what;
        engine::SceneObject::Destroy(&view->GetSceneObject());
        engine::SceneObject::Destroy(&marker->GetSceneObject());
        // Lets both destructions take effect, so the next row starts with one hut and one marker.
        t.Frames(1);
    }
}

// The rows follow one rule: the marker shows when the job is unvisited and there is either no hut
// or a hut that is not locked, fogged, exhausted or early. Unlike the test above, the state is set
// before the first frame, so this covers the marker's first decision and not a later change.
TEST_F(ConditionEnablerTest, AJobMarkerShowsExactlyWhileItsJobIsUnvisitedAndItsHutOffersIt) {
    struct Case {
        bool atHut;
        bool visited;
        bool locked;
        bool inFog;
        bool exhausted;
        bool early;
        bool shown;
    };
    const std::vector<Case> cases = {
        {false, false, false, false, false, false, true},  {false, true, false, false, false, false, false},
        {true, false, false, false, false, false, true},   {true, true, false, false, false, false, false},
        {true, false, true, false, false, false, false},   {true, false, false, true, false, false, false},
        {true, false, false, false, true, false, false},   {true, false, false, false, false, true, false},
        {true, true, true, true, true, true, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        StaticEntityView* view = c.atHut ? PlaceHut() : nullptr;
        auto* marker = Place<JobVisitedEnablerComponent>("Marker");
        marker->jobType = job;
        if (view) {
            marker->SetArrowTarget(view);
            // A key that no test sets, so the hut stays locked.
            if (c.locked) view->requiredKey = ProgressionKey("never");
            view->IsOutOfFog = !c.inFog;
            if (c.exhausted) hut->ExhaustedTimer = 60.0f;
            if (c.early) hut->StageIndex = -1;
        }
        if (c.visited) world->Progression.SetKey(job->JobVisitedProgressionKey());
        t.Frames(1);
        EXPECT_EQ(Shown(marker), c.shown) << "case " << i;
        // A row without a hut keeps using the world it finds, so a key left there could hide the
        // next row's marker.
        world->Progression.RemoveKey(job->JobVisitedProgressionKey());
        if (view) engine::SceneObject::Destroy(&view->GetSceneObject());
        engine::SceneObject::Destroy(&marker->GetSceneObject());
        t.Frames(1);
    }
}

TEST_F(ConditionEnablerTest, AJobMarkerWithAnArrowWaitsForTheBuildingTheArrowFound) {
    StaticEntityView* view = PlaceHut();
    engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, "Marker");
    // Off while the arrow and the marker are filled in, so that both wake with their types set.
    // The marker gets no target by hand here: it must take the view that the arrow finds through
    // the hut's type.
    object->SetActive(false);
    auto* arrow = object->AddComponent<WorldTutorialArrowComponent>();
    arrow->entityType = hutType;
    auto* marker = object->AddComponent<JobVisitedEnablerComponent>();
    marker->jobType = job;
    object->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(marker->ArrowTarget(), view);
    EXPECT_TRUE(Shown(marker));
    view->IsOutOfFog = false;
    marker->Refresh();
    EXPECT_FALSE(Shown(marker)) << "the arrow's building is in the fog";
}

// This marker needs the hut to have no job on offer, the opposite of the job marker. Exhaustion,
// which hides a job marker, is therefore what brings this one out.
TEST_F(ConditionEnablerTest, AConverterMarkerShowsAtAFinishedBuildingUntilItIsVisited) {
    auto* marker = Place<ResourceConverterVisitedEnablerComponent>("Marker");
    marker->staticEntityType = hutType;
    t.Frames(1);
    EXPECT_TRUE(Shown(marker)) << "without a view it leaves its object as it is";

    PlaceHut();
    marker->Refresh();
    EXPECT_FALSE(Shown(marker)) << "the building still has a job to do";
    hut->ExhaustedTimer = 60.0f;  // no job on offer, at the final stage
    marker->Refresh();
    EXPECT_TRUE(Shown(marker));
    // Goes into the world made by PlaceHut, although the marker was placed under the one before.
    // It hides without a Refresh.
    world->Progression.SetKey(hutType->VisitedProgressionKey());
    EXPECT_FALSE(Shown(marker));
}

class SceneObjectEnablerTest : public ConditionEnablerTest {
protected:
    // Makes the given number of bushes as objects of their own, outside the enabler's object, and
    // leaves the choice to a later Randomize.
    SceneObjectEnabler* Enabler(int objects, int amount) {
        auto* enabler = Place<SceneObjectEnabler>("Scenery");
        enabler->amountEnabled = amount;
        for (int i = 0; i < objects; ++i)
            enabler->randomObjects.emplace_back(engine::SceneObject::CreateIn(*scene, "Bush" + std::to_string(i)));
        return enabler;
    }
    // Returns the indices in rising order, so two choices compare equal whatever order they were
    // made in. The handles are followed unchecked, so the listed objects must still exist.
    static std::vector<int> ShownIndices(const SceneObjectEnabler& enabler) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < enabler.randomObjects.size(); ++i)
            if (enabler.randomObjects[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

TEST_F(SceneObjectEnablerTest, TheSameSeedShowsTheSameChoiceAndEveryObjectCanBeChosen) {
    SceneObjectEnabler* enabler = Enabler(3, 2);
    enabler->Randomize(1234);
    const std::vector<int> first = ShownIndices(*enabler);
    EXPECT_EQ(first.size(), 2u);
    // A different seed in between changes the state, so the repeat of 1234 has to give the same
    // choice from the seed alone and not from what was shown before.
    enabler->Randomize(99);
    enabler->Randomize(1234);
    EXPECT_EQ(ShownIndices(*enabler), first);

    // Collects the choices of 50 seeds. An object missing from the set would point to a draw that
    // can never reach it, such as one that leaves out the last index.
    std::set<int> everShown;
    for (int seed = 0; seed < 50; ++seed) {
        enabler->Randomize(seed);
        EXPECT_EQ(ShownIndices(*enabler).size(), 2u);
        for (int index : ShownIndices(*enabler)) everShown.insert(index);
    }
    EXPECT_EQ(everShown, (std::set<int>{0, 1, 2}));
}

// The number shown is the smaller of the two: 2 objects with amount 5 show 2, while amount 0 or an
// empty list shows none. Enablers from earlier rows stay in the scene, which does no harm as
// ShownIndices reads one enabler's own list.
TEST_F(SceneObjectEnablerTest, ItShowsTheSmallerOfItsAmountAndItsObjectsTheSameForASeed) {
    struct Case {
        int objects;
        int amount;
        std::size_t shown;
    };
    for (const Case& c : {Case{3, 2, 2}, Case{3, 3, 3}, Case{2, 5, 2}, Case{4, 1, 1}, Case{3, 0, 0}, Case{0, 2, 0}}) {
        SceneObjectEnabler* enabler = Enabler(c.objects, c.amount);
        enabler->Randomize(42);
        const std::vector<int> first = ShownIndices(*enabler);
        EXPECT_EQ(first.size(), c.shown) << c.objects << " objects, amount " << c.amount;
        enabler->Randomize(42);
        EXPECT_EQ(ShownIndices(*enabler), first) << c.objects << " objects, amount " << c.amount;
    }
}

TEST_F(SceneObjectEnablerTest, AnAmountAtOrAboveTheCountShowsAllAndDestroyedObjectsLeaveTheList) {
    SceneObjectEnabler* all = Enabler(3, 3);
    all->Randomize(7);
    EXPECT_EQ(ShownIndices(*all), (std::vector<int>{0, 1, 2}));
    SceneObjectEnabler* more = Enabler(2, 5);
    more->Randomize(7);
    EXPECT_EQ(ShownIndices(*more), (std::vector<int>{0, 1}));

    // Destroying the objects does not touch the list itself, so it can be walked meanwhile. The
    // dead handles are gone once Randomize has run again, and the call must cope with finding
    // nothing left to show.
    for (const auto& object : more->randomObjects) engine::SceneObject::Destroy(object.Get());
    t.Frames(1);
    more->Randomize(7);
    EXPECT_TRUE(more->randomObjects.empty());
}

}  // namespace
