/*
 * Drives a test runtime frame by frame and checks when component hooks run and when scenes load,
 * unload and restart. Components made here write each hook they receive to a journal that belongs
 * to the fixture, so a test compares the order of events as a list of texts. Changes asked for
 * between frames, such as loads and destroys, are checked before and after the next call to
 * Frames, because they take effect there. Scenes are described as JSON, whose component type names
 * must be registered before the scene is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneReadContext.h"
#include "support/TestRuntime.h"

namespace {

using engine::SceneObject;
using testing_support::TestRuntime;

// Points at the running test's event list between SetUp and TearDown and is null otherwise.
// Components reach it through this global because the engine creates them and passes them no
// fixture.
std::vector<std::string>* journal = nullptr;

// Writes "tag.Hook" for each hook it receives, so several recorders can share one journal and
// still be told apart.
class Recorder : public engine::Component {
public:
    std::string tag = "r";
    int updates = 0;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext&) override {
        // A missing tag keeps the current one, "r". The tag must be read before Awake runs, since
        // the first entry expected of a loaded scene is "root.Awake".
        tag = fields.value("tag", tag);
    }

protected:
    void Note(const char* what) {
        // Without a journal the hook is dropped, so a component that outlives the test body does
        // no harm.
        if (journal) journal->push_back(tag + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Holds a reference that the scene gives as an object path, while the handle wants the Recorder on
// that object. The read context turns one into the other.
class Linked : public engine::Component {
public:
    engine::Handle<Recorder> target;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.ReferenceComponent(fields, "target", target);
    }
};

class SceneLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is set before any object exists, so the first Awake is already recorded.
        journal = &events;
        t.runtime->Components().Register<Recorder>("Recorder");
        t.runtime->Components().Register<Linked>("Linked");
    }
    // Members are destroyed in reverse order, so events goes before the runtime. Clearing the
    // pointer here keeps a hook that runs while the runtime shuts down from writing to a dead
    // vector.
    void TearDown() override { journal = nullptr; }

    TestRuntime t;
    std::vector<std::string> events;
};

TEST_F(SceneLifecycleTest, HooksRunInFrameOrder) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* object = SceneObject::Create("A");
    object->AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    t.Frames(2);
    // Two frames give one Start and two pairs of Update and LateUpdate.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                                "r.Update", "r.LateUpdate"}));
    events.clear();
    // Both switches call their hooks at once. The frame between them adds nothing, as the object
    // is off, and switching on again does not repeat Awake.
    object->SetActive(false);
    t.Frames(1);
    object->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(SceneLifecycleTest, InactiveObjectsWakeWhenActivated) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* parent = SceneObject::Create("Parent");
    // The child itself stays switched on; its parent alone keeps it asleep, so even Awake is held
    // back until the parent is activated.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", parent);
    child->AddComponent<Recorder>();
    t.Frames(1);
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneLifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* object = SceneObject::Create("A");
    Recorder* recorder = object->AddComponent<Recorder>();
    // Handles notice when their object is gone. The raw pointers may be compared but not
    // dereferenced once the object has been destroyed.
    engine::Handle<Recorder> handle(recorder);
    engine::Handle<SceneObject> objectHandle(object);
    t.Frames(1);
    events.clear();

    // Destroy only marks the object: until the frame has run, handles and searches still find it.
    SceneObject::Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_EQ(t.runtime->FindObjectOfType<Recorder>(), recorder) << "still findable in its frame";
    t.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(t.runtime->FindObjectOfType<Recorder>(), nullptr);
    // Destroyed during the frame: no more updates, then disabled and destroyed.
    EXPECT_EQ(events, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneLifecycleTest, SceneLoadsCompleteInTheNextFrameAndResolveReferences) {
    // Child lies below Root and refers to it by its path from the top of the scene, so this also
    // covers a reference that points upwards in the tree.
    t.AddScene("Level", {{{"name", "Root"},
                          {"position", {1, 2, 3}},
                          {"components", {{{"$type", "Recorder"}, {"tag", "root"}}}},
                          {"children",
                           {{{"name", "Child"}, {"components", {{{"$type", "Linked"}, {"target", "Root"}}}}}}}}});
    auto load = t.runtime->Scenes().LoadSceneAsync("Level");
    // The returned operation can be asked at once, but nothing is built until the next frame.
    EXPECT_FALSE(load->IsDone());
    t.Frames(1);
    ASSERT_TRUE(load->IsDone());
    EXPECT_TRUE(load->Succeeded());
    engine::Scene* scene = t.runtime->Scenes().GetScene("Level");
    ASSERT_NE(scene, nullptr);
    SceneObject* child = scene->FindByPath("Root/Child");
    ASSERT_NE(child, nullptr);
    // The path "Root" names an object, yet the handle must hold that object's Recorder.
    EXPECT_EQ(child->GetComponent<Linked>()->target.Get(), scene->FindByPath("Root")->GetComponent<Recorder>());
    EXPECT_EQ(scene->FindByPath("Root")->localPosition, engine::Vector3(1, 2, 3));
    EXPECT_EQ(events.front(), "root.Awake");

    auto unload = t.runtime->Scenes().UnloadSceneAsync("Level");
    t.Frames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(t.runtime->Scenes().IsLoaded("Level"));
    // Linked writes nothing to the journal, so the last entry comes from the Recorder on Root.
    EXPECT_EQ(events.back(), "root.OnDestroy");
}

TEST_F(SceneLifecycleTest, AReloadedSceneIsReadOnceAndBuiltAfresh) {
    t.AddScene("Level", {{{"name", "Root"}, {"components", {{{"$type", "Recorder"}, {"tag", "root"}}}}}});
    engine::SceneManager& scenes = t.runtime->Scenes();
    // Taken as a base, so that the differences below count the reads of this test's loads alone.
    const std::size_t before = scenes.SourceReads();
    for (int load = 0; load < 3; ++load) {
        scenes.LoadSceneAsync("Level");
        t.Frames(1);
        ASSERT_NE(scenes.GetScene("Level"), nullptr);
        EXPECT_NE(scenes.GetScene("Level")->FindByPath("Root")->GetComponent<Recorder>(), nullptr) << "load " << load;
        // Unloading between rounds forces a new build each time. Three rounds must give three
        // Awakes but one read of the source.
        scenes.UnloadSceneAsync("Level");
        t.Frames(1);
    }
    EXPECT_EQ(scenes.SourceReads() - before, 1u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "root.Awake"), 3);
    // A missing scene is asked for again: it may have appeared since.
    engine::MemoryLogSink sink;
    scenes.LoadSceneAsync("Missing");
    scenes.LoadSceneAsync("Missing");
    t.Frames(1);
    // One read for "Level" plus one for each of the two requests for "Missing" makes 3: a failed
    // read is not remembered, even within the same frame.
    EXPECT_EQ(scenes.SourceReads() - before, 3u);
}

TEST_F(SceneLifecycleTest, ARestartAtASceneReplacesEveryLoadedScene) {
    t.AddScene("Intro", {{{"name", "Clip"}, {"components", {{{"$type", "Recorder"}, {"tag", "intro"}}}}}});
    t.AddScene("Game", {{{"name", "Hud"}, {"components", {{{"$type", "Recorder"}, {"tag", "game"}}}}}});
    engine::SceneManager& scenes = t.runtime->Scenes();
    // A scene made by code must go as well, so the restart has two scenes to replace and exactly
    // one remains.
    scenes.CreateScene("Own");
    scenes.LoadSceneAsync("Game");
    t.Frames(1);
    // Drops the entries from loading "Game", which leaves its OnDestroy and the Awake of "Intro"
    // to be compared.
    events.clear();

    auto restart = scenes.LoadSceneInPlaceOfAll("Intro");
    EXPECT_TRUE(scenes.IsLoaded("Game")) << "only at the next frame's start";
    t.Frames(1);
    EXPECT_TRUE(restart->IsDone());
    EXPECT_TRUE(restart->Succeeded());
    ASSERT_EQ(scenes.Scenes().size(), 1u);
    EXPECT_EQ(scenes.ActiveScene(), scenes.GetScene("Intro"));
    // Gives the position of an event in the journal, or the end if it never happened; a smaller
    // position means an earlier event.
    const auto at = [&](const std::string& event) { return std::find(events.begin(), events.end(), event); };
    ASSERT_NE(at("game.OnDestroy"), events.end());
    EXPECT_LT(at("game.OnDestroy"), at("intro.Awake")) << "the old scenes go before the new one wakes";
}

TEST_F(SceneLifecycleTest, AuthoringErrorsNameTheSource) {
    engine::MemoryLogSink sink;
    t.AddScene("Broken", {{{"name", "X"}, {"components", {{{"$type", "NoSuchThing"}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Broken");
    // Both loads finish in the same frame. The missing scene ends as done but not succeeded, so a
    // caller waiting for IsDone does not wait forever.
    auto missing = t.runtime->Scenes().LoadSceneAsync("Missing");
    t.Frames(1);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Scenes/Broken"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "NoSuchThing"));
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
}

TEST_F(SceneLifecycleTest, CloneRebuildsFromContent) {
    t.AddScene("Level", {{{"name", "Template"}, {"components", {{{"$type", "Recorder"}, {"tag", "t"}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Level");
    t.Frames(1);
    SceneObject* original = t.runtime->Scenes().GetScene("Level")->FindByPath("Template");
    // Moved after loading, so the 4 found in the copy must come from the live object and not from
    // the scene's content, which gives no position.
    original->localPosition = engine::Vector3(4, 0, 0);
    SceneObject* copy = t.runtime->Scenes().Clone(*original, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->localPosition.x, 4.0f);
    EXPECT_EQ(copy->GetComponent<Recorder>()->tag, "t");
    EXPECT_EQ(t.runtime->FindObjectsOfType<Recorder>().size(), 2u);

    engine::MemoryLogSink sink;
    SceneObject* handMade = SceneObject::Create("HandMade");
    // An object made by code has no content to be rebuilt from, so Clone returns null and names
    // the object in the log.
    EXPECT_EQ(t.runtime->Scenes().Clone(*handMade, nullptr), nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "HandMade"));
}

// Overrides Start but neither Update nor LateUpdate, to show that Start does not depend on a
// component having per-frame work.
class StartsOnly : public engine::Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};

class LateOnly : public engine::Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(SceneLifecycleTest, ComponentsWithoutPassHooksStillStartAndOthersKeepRunning) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* object = SceneObject::Create("A");
    auto* starter = object->AddComponent<StartsOnly>();
    auto* late = object->AddComponent<LateOnly>();
    t.Frames(3);
    EXPECT_EQ(starter->starts, 1);
    EXPECT_EQ(late->lateUpdates, 3);
    // Switched off and on with no frame between: Start must not run again, and LateUpdate must
    // carry on, 3 + 2 = 5.
    object->SetActive(false);
    object->SetActive(true);
    t.Frames(2);
    EXPECT_EQ(starter->starts, 1);
    EXPECT_EQ(late->lateUpdates, 5);
}

class SwitchesOff : public engine::Component {
protected:
    // Runs while the object is being woken, so the components after this one must find it inactive
    // and stay asleep.
    void Awake() override { GetSceneObject().SetActive(false); }
};

TEST_F(SceneLifecycleTest, AHookThatSwitchesItsObjectOffKeepsTheRestAsleep) {
    t.AddScene("Level", {{{"name", "A"}, {"components", {{{"$type", "SwitchesOff"}}, {{"$type", "Recorder"}}}}}});
    // The scene only names the type, so registering it after AddScene is early enough, as long as
    // it happens before the load.
    t.runtime->Components().Register<SwitchesOff>("SwitchesOff");
    t.runtime->Scenes().LoadSceneAsync("Level");
    t.Frames(2);
    EXPECT_TRUE(events.empty());
    // The Recorder now gets its delayed Awake. SwitchesOff must not be woken a second time, or it
    // would switch the object off again.
    t.runtime->Scenes().GetScene("Level")->FindByPath("A")->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneLifecycleTest, WorldTransformFollowsParents) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* parent = SceneObject::Create("P");
    parent->localPosition = engine::Vector3(10, 0, 0);
    parent->localScale = engine::Vector3(2.0f);
    SceneObject* child = SceneObject::Create("C", parent);
    child->localPosition = engine::Vector3(1, 0, 0);
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12.
    EXPECT_FLOAT_EQ(child->WorldPosition().x, 12.0f);
    // With true the world pose is kept, so the local values take over what the parent contributed:
    // position 12 and scale 1 * 2 = 2.
    child->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(child->WorldPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(child->localScale.x, 2.0f);
}

class ChildWatcher : public engine::Component {
public:
    int changes = 0;

protected:
    void OnTransformChildrenChanged() override { ++changes; }
};

TEST_F(SceneLifecycleTest, AnObjectHearsChildrenJoinAndLeaveWhileEnabled) {
    t.runtime->Scenes().CreateScene("Main");
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* other = SceneObject::Create("Other");
    ChildWatcher* watcher = parent->AddComponent<ChildWatcher>();
    ChildWatcher* otherWatcher = other->AddComponent<ChildWatcher>();

    SceneObject* child = SceneObject::Create("Child", parent);
    EXPECT_EQ(watcher->changes, 1) << "created below it";
    // A single move notifies both sides, the old parent and the new one.
    child->SetParent(other);
    EXPECT_EQ(watcher->changes, 2) << "moved away";
    EXPECT_EQ(otherWatcher->changes, 1) << "moved in";
    SceneObject::Destroy(child);
    // The parent hears of the loss when the child is really removed, which takes a frame after
    // Destroy.
    t.Frames(1);
    EXPECT_EQ(otherWatcher->changes, 2) << "destroyed";

    watcher->SetEnabled(false);
    SceneObject::Create("Unheard", parent);
    EXPECT_EQ(watcher->changes, 2) << "a disabled component hears nothing";
}

}  // namespace
