/*
 * Loads scenes and a template whose fields have right and wrong kinds and checks both the values
 * read and the exact error text. One component with a field of each kind does the reading; a table
 * gives each wrong value together with the message it must cause and a check that the default
 * survived. Small helpers wrap a single field into a component and the component into a tree, so
 * the same object path appears in the messages. A log sink is set up before each load to catch
 * what the load reports.
 */
#include "engine/scene/SceneReadContext.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vector3;
using engine::Vector4;

// One field of every kind an author writes, each with a default to keep.
class AuthoredKinds : public engine::Component {
public:
    // Most defaults differ from an empty or zero value, so a field that was cleared instead of
    // left alone is noticed too.
    float speed = 2.5f;
    int count = 7;
    bool visible = true;
    std::string label = "plain";
    Vector3 offset{1.0f, 2.0f, 3.0f};
    Vector4 tint{0.5f};
    std::string guid = "g-default";
    std::vector<std::string> tags{"kept"};
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Handle<engine::SceneObject> target;
    std::vector<engine::Handle<engine::SceneObject>> targets;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override {
        context.Read(fields, "speed", speed);
        context.Read(fields, "count", count);
        context.Read(fields, "visible", visible);
        context.Read(fields, "label", label);
        context.Read(fields, "offset", offset);
        context.ReadColor(fields, "tint", tint);
        context.ReadGuid(fields, "guid", guid);
        context.Read(fields, "tags", tags);
        context.ReadEase(fields, "ease", ease);
        // References are given as paths. A path that finds nothing is reported and leaves the
        // handle empty.
        context.ReferenceObject(fields, "target", target);
        context.ReferenceList(fields, "targets", targets);
    }
};

// One bad value for one field. The message is the part that follows the location prefix, and
// keptDefault looks at the field afterwards.
struct WrongKind {
    const char* field;
    nlohmann::json value;
    const char* message;
    std::function<bool(const AuthoredKinds&)> keptDefault;
};

std::vector<WrongKind> WrongKinds() {
    // Values are refused rather than converted: 1.5 is not cut to 1, the number 1 does not count
    // as true, and 10000000000 does not wrap round into an int. In a list the bad entry is named
    // by its index from zero, so "two" in second place is reported at [1]. The colour "#12345" has
    // five digits, where six or eight are accepted.
    return {
        {"speed", "fast", "expected a number, got a string", [](auto& c) { return c.speed == 2.5f; }},
        {"count", 1.5, "expected a whole number, got the number 1.5", [](auto& c) { return c.count == 7; }},
        {"count", 10000000000LL, "expected a whole number from -2147483648 to 2147483647, got the number 10000000000",
         [](auto& c) { return c.count == 7; }},
        {"visible", 1, "expected true or false, got the number 1", [](auto& c) { return c.visible; }},
        {"label", nlohmann::json::object(), "expected a text, got an object",
         [](auto& c) { return c.label == "plain"; }},
        {"offset", {{"x", 1}}, "expected 3 numbers, got an object",
         [](auto& c) { return c.offset == Vector3(1.0f, 2.0f, 3.0f); }},
        {"offset", {1, "two", 3}, "expected 3 numbers, got a string at [1]",
         [](auto& c) { return c.offset == Vector3(1.0f, 2.0f, 3.0f); }},
        {"tint", "#12345", "expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]), got the text '#12345'",
         [](auto& c) { return c.tint == Vector4(0.5f); }},
        {"guid", 42, "expected a guid text, got the number 42", [](auto& c) { return c.guid == "g-default"; }},
        {"tags", "solo", "expected a list, got a string",
         [](auto& c) { return c.tags == std::vector<std::string>{"kept"}; }},
        {"ease", "Wobbly", "unknown ease 'Wobbly'", [](auto& c) { return c.ease == engine::Ease::OutQuad; }},
        {"ease", 3, "expected a text naming the ease, got the number 3",
         [](auto& c) { return c.ease == engine::Ease::OutQuad; }},
        {"target", true, "expected a path text, got a bool", [](auto& c) { return !c.target.Get(); }},
        {"target", "Nowhere", "no object at 'Nowhere'", [](auto& c) { return !c.target.Get(); }},
        {"targets", "Target", "expected a list of path texts, got a string",
         [](auto& c) { return c.targets.empty(); }},
    };
}

// Puts the component on Root/Child and adds a sibling, Target, for references to find. Target is
// listed after Child, so a path must also reach an object written later in the tree.
nlohmann::json Tree(const nlohmann::json& component) {
    return {{"name", "Root"},
            {"children", {{{"name", "Child"}, {"components", {component}}}, {{"name", "Target"}}}}};
}

class SceneReadContextTest : public ::testing::Test {
protected:
    // The runtime is a member, so it is ready before this body runs, and each test starts with the
    // type registered.
    SceneReadContextTest() { t.runtime->Components().Register<AuthoredKinds>("AuthoredKinds"); }

    static nlohmann::json Component(const char* field, const nlohmann::json& value) {
        // The JSON library turns a braced list of pairs that each start with a text into an
        // object, so this gives an object with two keys.
        return {{"$type", "AuthoredKinds"}, {field, value}};
    }

    testing_support::TestRuntime t;
};

TEST_F(SceneReadContextTest, AFieldOfTheWrongKindNamesFileObjectComponentAndFieldAndKeepsTheDefault) {
    for (const WrongKind& row : WrongKinds()) {
        // Adds the field and its value to failures in this round, since all rows share the same
        // checks.
        SCOPED_TRACE(std::string(row.field) + " = " + row.value.dump());
        // The scene name is used again for each row, so the new content must replace what was read
        // before. A scene is a list of root objects, hence the array around the single tree.
        t.AddScene("Kinds", nlohmann::json::array({Tree(Component(row.field, row.value))}));
        // A new sink for each row, so a message left from an earlier row cannot satisfy the check.
        engine::MemoryLogSink log;
        t.runtime->Scenes().LoadSceneAsync("Kinds");
        t.Frames(1);

        // For the first row the full text is "Scenes/Kinds.json: object 'Root/Child', component
        // 'AuthoredKinds', field 'speed': expected a number, got a string".
        const std::string where = "Scenes/Kinds.json: object 'Root/Child', component 'AuthoredKinds', field '" +
                                  std::string(row.field) + "': ";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, where + row.message))
            << (log.Entries().empty() ? std::string("nothing logged") : log.Entries().back().message);
        const auto* read =
            t.runtime->Scenes().GetScene("Kinds")->FindByPath("Root/Child")->GetComponent<AuthoredKinds>();
        // A bad field must not cost the object its component; the other fields and the scene still
        // load.
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(row.keptDefault(*read));
        // Unloaded within the round, so the next row's lookup by name finds the newly built scene.
        t.runtime->Scenes().UnloadSceneAsync("Kinds");
        t.Frames(1);
    }
}

TEST_F(SceneReadContextTest, FieldsOfTheRightKindAreReadAndMissingOnesKeepTheirDefaults) {
    // The whole number 4 is accepted for a float, and the guid is given as an object that holds a
    // guid text. visible, offset and tags are left out.
    const nlohmann::json component = {{"$type", "AuthoredKinds"}, {"speed", 4},         {"count", 3},
                                      {"label", "named"},         {"tint", "#FF0000"},  {"guid", {{"guid", "g-1"}}},
                                      {"ease", "Linear"},         {"target", "Root/Target"},
                                      {"targets", {"Root/Target", nullptr}}};
    t.AddScene("Kinds", nlohmann::json::array({Tree(component)}));
    engine::MemoryLogSink log;
    t.runtime->Scenes().LoadSceneAsync("Kinds");
    t.Frames(1);

    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    engine::SceneObject* child = t.runtime->Scenes().GetScene("Kinds")->FindByPath("Root/Child");
    const auto* read = child->GetComponent<AuthoredKinds>();
    EXPECT_EQ(read->speed, 4.0f);
    EXPECT_EQ(read->count, 3);
    EXPECT_TRUE(read->visible);
    EXPECT_EQ(read->label, "named");
    EXPECT_EQ(read->offset, Vector3(1.0f, 2.0f, 3.0f));
    // Each pair of digits is divided by 255, so FF gives 1 and 00 gives 0; without alpha digits
    // the alpha is 1.
    EXPECT_EQ(read->tint, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(read->guid, "g-1");
    EXPECT_EQ(read->ease, engine::Ease::Linear);
    // The scene path "Root/Target" starts at the top, while the lookup here starts at Root and so
    // leaves that part out.
    EXPECT_EQ(read->target.Get(), child->Parent()->FindByPath("Target"));
    // The null entry keeps its place in the list, so later entries would not shift.
    ASSERT_EQ(read->targets.size(), 2u);
    EXPECT_EQ(read->targets[0].Get(), read->target.Get());
    EXPECT_EQ(read->targets[1].Get(), nullptr) << "a null entry stays empty";
}

TEST_F(SceneReadContextTest, TemplateErrorsNameTheTemplateFileAndTheObjectFromItsRoot) {
    t.runtime->Scenes().CreateScene("Host");
    // The name given here returns in the message as "Templates/Tests/Kinds.json", where a scene
    // would give "Scenes/".
    t.runtime->Templates().Add("Tests/Kinds", Tree(Component("speed", "fast")));
    engine::MemoryLogSink log;

    // No frame is needed: the template is built and its fields are read within this call, and the
    // bad field does not stop it.
    ASSERT_NE(t.runtime->Templates().Instantiate("Tests/Kinds", nullptr), nullptr);

    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "Templates/Tests/Kinds.json: object 'Root/Child', component 'AuthoredKinds', field 'speed'"));
}

TEST_F(SceneReadContextTest, ObjectFieldsOfTheWrongKindNameTheObject) {
    // These fields belong to the object itself, so the message has no component part. The position
    // fails by its length, two numbers instead of three.
    t.AddScene("Kinds", nlohmann::json::array({{{"name", "Root"}, {"layer", "top"}, {"position", {0, 0}}}}));
    engine::MemoryLogSink log;
    t.runtime->Scenes().LoadSceneAsync("Kinds");
    t.Frames(1);

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Scenes/Kinds.json: object 'Root', field 'layer': expected a whole number"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Scenes/Kinds.json: object 'Root', field 'position': expected 3 numbers"));
    // The object is still built, with layer 0 in place of the refused text.
    EXPECT_EQ(t.runtime->Scenes().GetScene("Kinds")->FindByPath("Root")->Layer(), 0);
}

}  // namespace
