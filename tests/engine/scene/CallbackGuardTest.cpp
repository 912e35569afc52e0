// An exception thrown from a component's callback is logged naming the
// component and its object, and play goes on.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/CallbackExceptionWatch.h"
#include "support/TestRuntime.h"

namespace {

using engine::LogLevel;
using engine::SceneObject;
using nlohmann::json;
using testing_support::ExpectCallbackExceptions;
using testing_support::TestRuntime;

// Throws from the callbacks its field names ("Start Update").
class Thrower : public engine::Component {
public:
    std::string in;
    void ReadFields(const json& fields, engine::SceneReadContext&) override {
        in = fields.value("in", in);
        // Runs after the field is read, since Maybe() looks at it. Until then the field is empty
        // and no callback throws.
        Maybe("ReadFields");
    }

protected:
    void Maybe(const std::string& callback) const {
        // The spaces around both texts make whole words match, so "LateUpdate" in the field does
        // not also set off "Update".
        if ((" " + in + " ").find(" " + callback + " ") != std::string::npos) throw std::runtime_error(callback + " failed");
    }
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
};

// Shows which components still got their callbacks in a frame where another one threw.
class Counter : public engine::Component {
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

class CallbackGuardTest : public ::testing::Test {
protected:
    // The names must be registered before Load(), because the scene file refers to components by
    // them.
    void SetUp() override {
        t.runtime->Components().Register<Thrower>("Thrower");
        t.runtime->Components().Register<Counter>("Counter");
        // Fails before there is a component at all, so the log can take the type's name only from
        // the scene data.
        t.runtime->Components().RegisterFactory("Broken", []() -> std::unique_ptr<engine::Component> {
            throw std::runtime_error("construction failed");
        });
    }
    // Root/Leaf holds the thrower (or the broken component) and a counter; Root/Other a counter.
    SceneObject* Load(const json& throwing) {
        // The thrower stands ahead of the counter on Leaf, so an exception that cut the object's
        // component list short would leave that counter behind. Other shows the same for the next
        // object.
        t.AddScene("Main", json::array({{{"name", "Root"},
                                          {"children",
                                           {{{"name", "Leaf"}, {"components", {throwing, {{"$type", "Counter"}}}}},
                                            {{"name", "Other"}, {"components", {{{"$type", "Counter"}}}}}}}}}));
        t.runtime->Scenes().LoadSceneAsync("Main");
        // This frame finishes the load and also runs the first updates, so counters stand at 1
        // when Load() returns.
        t.Frames(1);
        return t.runtime->Scenes().GetScene("Main")->Roots().front().get();
    }
    // Counts error entries that contain the text; entries of other levels are left out.
    std::size_t Errors(const std::string& text) const {
        std::size_t count = 0;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == LogLevel::Error && entry.message.find(text) != std::string::npos) ++count;
        return count;
    }

    TestRuntime t;
    engine::MemoryLogSink log;
};

TEST_F(CallbackGuardTest, StartAndUpdateThrowingAreLoggedOnceEachAndTheFrameGoesOn) {
    // Announced before anything throws. Without it a callback exception fails the test, as the
    // last test here shows.
    ExpectCallbackExceptions();
    // All three callbacks throw within the same frame, so a failed start does not keep the
    // component from being updated.
    SceneObject* root = Load({{"$type", "Thrower"}, {"in", "Start Update LateUpdate"}});
    EXPECT_EQ(Errors("Component Thrower on 'Root/Leaf' threw: Start failed"), 1u);
    EXPECT_EQ(Errors("Component Thrower on 'Root/Leaf' threw: Update failed"), 1u);
    EXPECT_EQ(Errors("Component Thrower on 'Root/Leaf' threw: LateUpdate failed"), 1u);
    // The total makes sure that nothing else was logged as an error besides the three found above.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    for (const char* path : {"Leaf", "Other"}) {
        const Counter* counter = root->FindByPath(path)->GetComponent<Counter>();
        EXPECT_EQ(counter->updates, 1) << path;
        EXPECT_EQ(counter->lateUpdates, 1) << path;
    }

    // The second frame adds one more Update error, making 2, while the Start error stays at 1.
    t.Frames(1);
    EXPECT_EQ(Errors("threw: Start failed"), 1u) << "a component starts once, even when its start threw";
    EXPECT_EQ(Errors("threw: Update failed"), 2u);
    EXPECT_EQ(root->FindByPath("Other")->GetComponent<Counter>()->updates, 2);
}

// One failing callback: the component's scene data and the full log text it must lead to.
struct ThrowingCase {
    const char* callback;
    json component;
    const char* message;
};

// Takes the scene and the log from the fixture above and adds the case as parameter.
class CallbackGuardCaseTest : public CallbackGuardTest, public ::testing::WithParamInterface<ThrowingCase> {};

TEST_P(CallbackGuardCaseTest, IsLoggedNamingTheComponentAndPlayGoesOn) {
    const ThrowingCase& c = GetParam();
    ExpectCallbackExceptions();
    SceneObject* root = Load(c.component);
    t.Frames(1);
    const Counter* other = root->FindByPath("Other")->GetComponent<Counter>();
    // One update came from the frame inside Load() and one from the frame just run.
    EXPECT_EQ(other->updates, 2);
    EXPECT_EQ(root->FindByPath("Leaf")->GetComponent<Counter>()->updates, 2) << "the thrower's neighbour updates";
    // Destroying the root brings on OnDisable and OnDestroy, so those two cases throw only from
    // here on. The counters are read beforehand because they go with the root.
    SceneObject::Destroy(root);
    t.Frames(1);
    EXPECT_EQ(Errors(c.message), 1u) << c.callback;
    // One error over the whole life of the scene: a component that failed early logs nothing more
    // when it is torn down.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.callback;
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, CallbackGuardCaseTest,
    ::testing::Values(
        ThrowingCase{"Construction", {{"$type", "Broken"}}, "Component Broken on 'Root/Leaf' threw: construction failed"},
        ThrowingCase{"ReadFields", {{"$type", "Thrower"}, {"in", "ReadFields"}}, "Component Thrower on 'Root/Leaf' threw: ReadFields failed"},
        ThrowingCase{"Awake", {{"$type", "Thrower"}, {"in", "Awake"}}, "Component Thrower on 'Root/Leaf' threw: Awake failed"},
        ThrowingCase{"OnEnable", {{"$type", "Thrower"}, {"in", "OnEnable"}}, "Component Thrower on 'Root/Leaf' threw: OnEnable failed"},
        ThrowingCase{"OnDisable", {{"$type", "Thrower"}, {"in", "OnDisable"}}, "Component Thrower on 'Root/Leaf' threw: OnDisable failed"},
        ThrowingCase{"OnDestroy", {{"$type", "Thrower"}, {"in", "OnDestroy"}}, "Component Thrower on 'Root/Leaf' threw: OnDestroy failed"}),
    [](const ::testing::TestParamInfo<ThrowingCase>& info) { return std::string(info.param.callback); });

TEST_F(CallbackGuardTest, ATestWhoseCallbackThrewFailsUnlessItExpectedIt) {
    // The macro catches the failure raised inside Load() and passes only if there is exactly one
    // and it contains this text. ExpectCallbackExceptions() is left out deliberately.
    EXPECT_NONFATAL_FAILURE(Load({{"$type", "Thrower"}, {"in", "Awake"}}),
                            "Component Thrower on 'Root/Leaf' threw: Awake failed");
}

}  // namespace
