// Fog covers: what they cover at start-up, what lifts them during play,
// two fogs in one area, the tap label and the timeline of the fade.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/services/Localization.h"
#include "game/views/AreaComponent.h"
#include "game/views/JobEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/fog/FogRockComponent.h"
#include "game/views/fog/FogView.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"
#include "tests/support/HeardSounds.h"

namespace {

using namespace canopy;

// The guids tie the resources below together: the single stage of the hut names its job type by
// JOB, and the fixture looks the hut type up by HUT.
constexpr const char* JOB = "f0f0f0f0-0000-4000-8000-000000000001";
constexpr const char* HUT = "f0f0f0f0-0000-4000-8000-000000000002";
constexpr const char* FOG_SOUND = "event:/World/fog_dissolve";
// TRIGGER is the key that lifts a fog, LIFTED the key that a fog sets as it lifts. They differ so
// that a test can tell cause from effect.
const ProgressionKey TRIGGER("f0f0f0f0-0000-4000-8000-0000000000a1");
const ProgressionKey LIFTED("f0f0f0f0-0000-4000-8000-0000000000a2");

using RecordingAudio = testing_support::HeardSounds;

// Holds one area with one world and one entity, the hut. Tests place views, spots and fogs along
// the x axis, start the game by its signal and then read the state of the fogs and of what lies
// under them.
class FogViewTest : public ::testing::Test {
protected:
    // The order matters: the resources must exist before the hut type is looked up, and the text
    // files before the language is chosen.
    FogViewTest() {
        t.AddResource("Jobs/Repair", {{"$type", "JobType"}, {"guid", JOB}, {"duration", 10}});
        t.AddResource("Entities/Landmarks/Hut", {{"$type", "StaticEntityType"}, {"guid", HUT}, {"Stages", {{{"JobType", JOB}}}}});
        t.AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                          {"guid", "f0f0f0f0-0000-4000-8000-0000000000f0"},
                                          {"SoundpathFogEvent", FOG_SOUND}});
        t.content_.Write("Texts/Languages.json", nlohmann::json::array({{{"name", "English"}, {"code", "en"}}}));
        t.content_.Write("Texts/English.json", {{"UI/Label/UnlocksAtLevel", "Unlocks at level {level}"},
                                                {"Fog/Test/TapLabel", "Turn the clearing green to lift this fog."}});
        Localization::SetLanguage("English");
        scene = &t.runtime->Scenes().CreateScene("Area2");
        area = engine::SceneObject::CreateIn(*scene, "Area2");
        area->AddComponent<AreaComponent>();
        hut = std::make_shared<StaticEntity>(t.runtime->Assets().FindByGuid<StaticEntityType>(HUT), "hut");
        world = std::make_shared<World>("test", std::vector<std::shared_ptr<Forest>>{},
                                        std::vector<std::shared_ptr<StaticEntity>>{hut});
        // The world instance is global, so it is set here for code that asks for it and not just
        // kept in the fixture.
        World::SetInstance(world);
    }
    ~FogViewTest() override {
        // Cleared so that the next test does not find this world. The destructor body runs before
        // the members are destroyed, so the runtime still exists at this point.
        World::SetInstance(nullptr);
    }

    // Objects become children of the area, and their positions are relative to it.
    engine::SceneObject* Place(const std::string& name, float x, float z) {
        engine::SceneObject* object = engine::SceneObject::Create(name, area);
        object->localPosition = engine::Vector3(x, 0.0f, z);
        return object;
    }
    JobEntityView* PlaceView(float x, float z = 0.0f) { return Place("View", x, z)->AddComponent<JobEntityView>(); }
    CharacterSpotComponent* PlaceSpot(float x, float z = 0.0f) {
        return Place("Spot", x, z)->AddComponent<CharacterSpotComponent>();
    }
    // A fog whose box spans x from `from` to `to` (and z from -5 to 5).
    FogView* PlaceFog(float from, float to) {
        // The object stands in the middle of the span and the box reaches half its width to each
        // side: from 4 to 10 gives x = 7 and a width of 6.
        engine::SceneObject* object = Place("Fog", (from + to) / 2.0f, 0.0f);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(to - from, 3.0f, 10.0f);
        object->AddComponent<engine::MeshRenderer>();
        return object->AddComponent<FogView>();
    }
    // The hut stands at x = 40, outside the fogs from 0 to 10 of the tests that use it, so it is
    // never itself covered there.
    StaticEntityView* PlaceHutView() {
        engine::SceneObject* object = Place("Hut", 40.0f, 0.0f);
        auto* view = object->AddComponent<StaticEntityView>();
        // The guid is the id that the entity was given in the constructor.
        view->guid = "hut";
        view->LinkModel(hut);
        return view;
    }
    static void StartGame() { EventBus::GameInitializedSignal.Dispatch(); }
    // A lifted fog is only marked for destruction at first. This reads through the pointer, so
    // call it before a frame has removed the object.
    static bool Gone(const FogView* fog) { return fog->GetSceneObject().IsDestroyPending(); }
    // Counts since the recorder was last cleared.
    int FogSounds() const { return static_cast<int>(audio->Count(FOG_SOUND)); }

    testing_support::GameTestRuntime t;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    engine::Scene* scene = nullptr;
    engine::SceneObject* area = nullptr;
    std::shared_ptr<StaticEntity> hut;
    std::shared_ptr<World> world;
};

TEST_F(FogViewTest, AtStartUpAFogLiftsQuietlyWhenItsTriggerHasFiredAndCoversOtherwise) {
    struct Case {
        const char* name;
        bool hutUsed;
        bool keyHeld;
        int level;
        bool covers;
    };
    // Each of the first three cases satisfies exactly one trigger. The level limit is inclusive:
    // with unlockLevel 6, level 6 lifts the fog and level 5 leaves it.
    const Case cases[] = {
        {"trigger entity already used", true, false, 1, false},
        {"trigger key held", false, true, 1, false},
        {"unlock level reached", false, false, 6, false},
        {"none of them", false, false, 5, true},
    };
    StaticEntityView* hutView = PlaceHutView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // World and hut are shared by the cases, so each round sets their state before its fog is
        // placed and started.
        hut->IsUsed = c.hutUsed;
        world->ExperienceLevel = c.level;
        if (c.keyHeld) world->Progression.SetKey(TRIGGER);
        JobEntityView* view = PlaceView(1.0f);
        CharacterSpotComponent* spot = PlaceSpot(2.0f);
        FogView* fog = PlaceFog(0.0f, 10.0f);
        fog->dissolveTrigger = hutView;
        fog->progressionKeyTrigger = TRIGGER;
        fog->unlockLevel = 6;
        fog->activateKeyOnDissolve = LIFTED;
        // Leaves only the sounds made by the start itself to be counted.
        audio->Clear();

        StartGame();
        EXPECT_EQ(fog->IsCovering(), c.covers);
        EXPECT_EQ(Gone(fog), !c.covers);
        EXPECT_EQ(view->IsOutOfFog, !c.covers);
        EXPECT_EQ(spot->GetSceneObject().ActiveSelf(), !c.covers);
        EXPECT_FALSE(world->Progression.HasKey(LIFTED)) << "a fog lifting at start-up sets no key";
        EXPECT_EQ(FogSounds(), 0);

        // The last case leaves its fog standing, so it is lifted by force. The frame then lets the
        // destroyed fog go before another round would use the same ground.
        if (c.covers) fog->ForceTrigger();
        t.Frames(1);
        // A trigger key left over from the second case would lift the fog of the third and hide
        // whether the level did it.
        world->Progression.RemoveKey(TRIGGER);
        world->Progression.RemoveKey(LIFTED);
    }
}

TEST_F(FogViewTest, ALevelUpLiftsEveryFogUpToTheNewLevelInTheSameFrame) {
    // Level 0 means that the fog has no level trigger, which is why the first fog stays although 0
    // is below 5.
    const int levels[] = {0, 3, 5, 8};
    std::vector<FogView*> fogs;
    for (int i = 0; i < 4; ++i) {
        // The fogs span 0 to 8, 10 to 18, 20 to 28 and 30 to 38 without touching, so the view at
        // 21 lies under the level 5 fog alone and the view at 31 under the level 8 fog.
        FogView* fog = PlaceFog(10.0f * i, 10.0f * i + 8.0f);
        fog->unlockLevel = levels[i];
        fogs.push_back(fog);
    }
    JobEntityView* underFive = PlaceView(21.0f);
    JobEntityView* underEight = PlaceView(31.0f);
    StartGame();
    // The signal carries no level, so the world must hold the new one before it is sent.
    world->ExperienceLevel = 5;
    EventBus::LeveledUpSignal.Dispatch();

    const bool lifted[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(levels[i]);
        EXPECT_EQ(fogs[i]->IsCovering(), !lifted[i]);
    }
    EXPECT_TRUE(underFive->IsOutOfFog);
    EXPECT_FALSE(underEight->IsOutOfFog);
    // One sound for each of the two lifted fogs, those of levels 3 and 5.
    EXPECT_EQ(FogSounds(), 2);
}

TEST_F(FogViewTest, TheTriggerKeyLiftsTheFogAndItsRemovalDoesNot) {
    FogView* fog = PlaceFog(0.0f, 10.0f);
    fog->progressionKeyTrigger = TRIGGER;
    fog->activateKeyOnDissolve = LIFTED;
    JobEntityView* view = PlaceView(5.0f);
    world->Progression.SetKey(TRIGGER);
    // The key is gone again before the start, so the fog begins as a covering one. Were it still
    // held, the fog would lift quietly, with no sound and without setting LIFTED.
    world->Progression.RemoveKey(TRIGGER);
    StartGame();
    world->Progression.SetKey(TRIGGER);
    world->Progression.RemoveKey(TRIGGER);
    ASSERT_FALSE(fog->IsCovering());

    FogView* second = PlaceFog(20.0f, 30.0f);
    second->progressionKeyTrigger = TRIGGER;
    // The start signal has already been sent when this fog is placed, so it is initialised by
    // hand.
    second->Initialize();
    // The false says that the key was removed. The signal is sent by hand because the key is not
    // held at this point.
    EventBus::ProgressionKeyChangedSignal.Dispatch(TRIGGER, false);
    EXPECT_TRUE(second->IsCovering()) << "removing the key leaves the fog";
    EXPECT_TRUE(view->IsOutOfFog);
    EXPECT_TRUE(world->Progression.HasKey(LIFTED));
    EXPECT_EQ(FogSounds(), 1);
}

TEST_F(FogViewTest, AFogWithoutTriggersStaysUntilForced) {
    FogView* fog = PlaceFog(0.0f, 10.0f);
    // A key to set on lifting is a result and not a trigger, so this fog still has nothing that
    // could lift it.
    fog->activateKeyOnDissolve = LIFTED;
    JobEntityView* view = PlaceView(5.0f);
    StartGame();
    world->ExperienceLevel = 40;
    EventBus::LeveledUpSignal.Dispatch();
    world->Progression.SetKey(TRIGGER);
    t.Frames(3);
    ASSERT_TRUE(fog->IsCovering());
    EXPECT_FALSE(view->IsOutOfFog);

    fog->ForceTrigger();
    // A forced lift marks the fog for destruction within the call, where a triggered one takes its
    // time to fade.
    EXPECT_TRUE(Gone(fog));
    EXPECT_TRUE(view->IsOutOfFog);
    EXPECT_TRUE(world->Progression.HasKey(LIFTED));
}

TEST_F(FogViewTest, TheTriggerEntitysCompletedJobLiftsTheFog) {
    FogView* fog = PlaceFog(0.0f, 10.0f);
    fog->dissolveTrigger = PlaceHutView();
    StartGame();
    ASSERT_TRUE(fog->IsCovering());
    // The job passed is null, so the fog must lift on the signal of the entity without looking at
    // the job.
    hut->JobCompleteSignal.Dispatch(nullptr);
    // The fog is dissolving and not yet gone, since the fade runs over the coming frames.
    EXPECT_TRUE(fog->IsDissolving());
}

TEST_F(FogViewTest, TwoFogsInOneAreaEachCoverTheirOwnGroundAndShareWhatLiesUnderBoth) {
    // The fogs overlap from 4 to 6. The view at 2 lies under the west fog, the one at 8 under the
    // east fog, the one at 5 under both and the one at 20 under neither.
    FogView* west = PlaceFog(0.0f, 6.0f);
    FogView* east = PlaceFog(4.0f, 10.0f);
    JobEntityView* westView = PlaceView(2.0f);
    JobEntityView* sharedView = PlaceView(5.0f);
    JobEntityView* eastView = PlaceView(8.0f);
    JobEntityView* outside = PlaceView(20.0f);
    CharacterSpotComponent* sharedSpot = PlaceSpot(5.0f, 1.0f);
    StartGame();
    EXPECT_FALSE(westView->IsOutOfFog);
    EXPECT_FALSE(sharedView->IsOutOfFog);
    EXPECT_FALSE(eastView->IsOutOfFog);
    EXPECT_TRUE(outside->IsOutOfFog) << "a view beside the fogs stays usable";

    // Lifting one fog must not free what another still covers; the shared view and spot come free
    // with the second.
    west->ForceTrigger();
    EXPECT_TRUE(westView->IsOutOfFog);
    EXPECT_FALSE(sharedView->IsOutOfFog) << "the east fog still covers it";
    EXPECT_FALSE(sharedSpot->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(eastView->IsOutOfFog);

    east->ForceTrigger();
    EXPECT_TRUE(sharedView->IsOutOfFog);
    EXPECT_TRUE(sharedSpot->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(eastView->IsOutOfFog);
}

TEST_F(FogViewTest, ATapTellsTheCustomLabelOrTheLevelWithItsNumber) {
    struct Case {
        const char* label;
        int level;
        std::string expected;
    };
    // A custom label wins over the level if its text exists. The missing one falls back to the
    // level text, and with neither a label nor a level above 0 the result is empty.
    const Case cases[] = {
        {"", 7, "Unlocks at level 7"},
        {"Fog/Test/TapLabel", 7, "Turn the clearing green to lift this fog."},
        {"Fog/Test/Missing", 12, "Unlocks at level 12"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        FogView* fog = PlaceFog(0.0f, 10.0f);
        fog->customTapLabel = c.label;
        fog->unlockLevel = c.level;
        // The game is never started here: the label depends on the fields of the fog and the texts
        // alone.
        EXPECT_EQ(fog->TapLabel(), c.expected);
    }
}

TEST_F(FogViewTest, TheRockCrumblesFirstThenTheFogFadesAndGoes) {
    FogView* fog = PlaceFog(0.0f, 10.0f);
    fog->unlockLevel = 2;
    // The rock hangs below the fog and goes with it. Its visual is a separate child, so it can be
    // switched off while the object carrying the rock component stays active.
    engine::SceneObject* rockObject = engine::SceneObject::Create("Rock", &fog->GetSceneObject());
    engine::SceneObject* visual = engine::SceneObject::Create("Visual", rockObject);
    auto* rock = rockObject->AddComponent<FogRockComponent>();
    rock->rockVisual = visual;
    rock->dissolveDuration = 0.25f;
    rock->fogDissolveDelay = 0.5f;
    fog->rock = rock;
    auto* renderer = fog->GetSceneObject().GetComponent<engine::MeshRenderer>();
    StartGame();
    world->ExperienceLevel = 2;
    EventBus::LeveledUpSignal.Dispatch();

    // The fog is destroyed within the frames below and a plain pointer would then dangle; the
    // handle gives null instead.
    engine::Handle<FogView> handle(fog);
    t.Frames(12);  // 0.2 s
    // At 0.2 s the rock is still within its 0.25 s and the fog has not begun to fade.
    EXPECT_TRUE(visual->ActiveSelf());
    EXPECT_FLOAT_EQ(renderer->GetFloat(engine::Material::ALPHA, 1.0f), 1.0f);
    t.Frames(12);  // 0.4 s
    // At 0.4 s the rock is gone while the fog still waits for its delay of 0.5 s.
    EXPECT_FALSE(visual->ActiveSelf());
    t.Frames(30);  // 0.9 s: the fade is half-way
    ASSERT_TRUE(handle.Get());
    EXPECT_LT(renderer->GetFloat(engine::Material::ALPHA, 1.0f), 1.0f);
    EXPECT_GT(renderer->GetFloat(engine::Material::ALPHA, 1.0f), 0.0f);
    t.Frames(30);  // 1.4 s
    EXPECT_FALSE(handle.Get());
}

TEST_F(FogViewTest, AFogDestroyedDuringItsDelayNeverFades) {
    FogView* fog = PlaceFog(0.0f, 10.0f);
    // This rock hangs below the area and not below the fog, so it outlives the fog and its pending
    // delay cannot end merely because the rock went too.
    engine::SceneObject* rockObject = engine::SceneObject::Create("Rock", area);
    auto* rock = rockObject->AddComponent<FogRockComponent>();
    rock->fogDissolveDelay = 0.5f;
    fog->rock = rock;
    StartGame();
    fog->HandleTrigger(false);
    engine::SceneObject::Destroy(&fog->GetSceneObject());
    // Sixty frames are one second, well past the delay of 0.5 s, so a fade that was still going to
    // start would have done so.
    t.Frames(60);
    EXPECT_EQ(t.runtime->Tweens().ActiveCount(), 0u);
}

}  // namespace
