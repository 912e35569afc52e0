/*
 * Builds small object trees from JSON and checks the helpers that copy, search, sort, mask and
 * clear them, together with layer names, colour comparison and the conversion between screen and
 * ground. The fixture registers component types by name, Load turns JSON objects into a scene of
 * its own and runs a frame, and Find fetches objects from that scene by path. Loaded scenes stay
 * open beside each other, so looped cases can reuse object names as long as they search the scene
 * Load returned. Marker ids and name lists make found objects and their order easy to compare.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/startup/GameTypes.h"
#include "game/core/OrderedSceneObject.h"
#include "game/core/ColorExtension.h"
#include "game/core/LayerNames.h"
#include "game/core/PlatformMask.h"
#include "game/core/SceneObjectHelper.h"
#include "game/core/SceneObjectOrderer.h"
#include "game/core/ScreenHelper.h"
#include "game/core/TransformExtension.h"
#include "game/core/TransformHelper.h"
#include "game/views/DecorationPlacementView.h"
#include "game/views/DecorationView.h"
#include "game/views/ForestGroundView.h"
#include "game/views/WorldPicker.h"
#include "support/TestRuntime.h"

namespace {

using nlohmann::json;

// A component that only carries a label, to tell found components apart.
class Marker : public engine::Component {
public:
    std::string id;
    void ReadFields(const json& fields, engine::SceneReadContext&) override {
        // A marker without an id reads as an empty string rather than failing to load.
        id = fields.value("id", std::string());
    }
};

// Counts its enables, to see whether the engine brought it to life.
class EnableCounter : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};

// The extra fields are merged over the name, so a "name" inside them would replace the first
// argument.
json Object(const std::string& name, json extra = json::object()) {
    json object = {{"name", name}};
    object.update(extra);
    return object;
}

json MarkerComponent(const std::string& id) { return {{"$type", "Marker"}, {"id", id}}; }

json Ordered(const std::string& name, int priority) {
    // nlohmann reads a brace list made up of string-led pairs as an object and other lists as
    // arrays. The additional pair of braces is what makes this a component array with one entry
    // instead of a bare object.
    return Object(name, {{"components", {{{"$type", "OrderedSceneObject"}, {"Priority", priority}}}}});
}

std::vector<std::string> ChildNames(const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& child : object.Children()) names.push_back(child->Name());
    return names;
}

std::vector<std::string> Ids(const std::vector<Marker*>& markers) {
    std::vector<std::string> ids;
    // A null entry becomes text, so a search that found nothing shows up as a readable mismatch
    // instead of a crash.
    for (const Marker* marker : markers) ids.push_back(marker ? marker->id : "<null>");
    return ids;
}

// Meant for values that went through matrices or quaternions, where rounding makes exact equality
// too strict.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class SceneObjectHelperTest : public ::testing::Test {
protected:
    // Types must be registered before the first Load, since a scene names its components by
    // "$type". The game's own types are needed as well, for the orderer, the platform mask and
    // others.
    SceneObjectHelperTest() {
        canopy::RegisterGameTypes(*t.runtime);
        t.runtime->Components().Register<Marker>("Marker");
        t.runtime->Components().Register<EnableCounter>("EnableCounter");
    }

    // Loads a scene of the given root objects and runs the frame that loads it.
    // A vector, not json: a one-element brace list would become that element.
    engine::Scene& Load(const std::vector<json>& objects) {
        // The counter gives each scene a new name, so GetScene below returns the one just loaded
        // even when a test loads several.
        const std::string name = "Scene" + std::to_string(sceneCount++);
        t.AddScene(name, json(objects));
        t.runtime->Scenes().LoadSceneAsync(name);
        t.Frames(1);
        engine::Scene* scene = t.runtime->Scenes().GetScene(name);
        // ASSERT macros return without a value, so a helper that returns a reference has to use
        // EXPECT.
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    engine::SceneObject& Find(const engine::Scene& scene, const std::string& path) {
        engine::SceneObject* object = scene.FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    testing_support::TestRuntime t;
    int sceneCount = 0;
};

// ---- InstantiateAsChild ----

TEST_F(SceneObjectHelperTest, InstantiateWithoutTemplateLogsAndReturnsNull) {
    engine::Scene& scene = Load({Object("Parent")});
    engine::SceneObject& parent = Find(scene, "Parent");
    engine::MemoryLogSink sink;

    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild(&parent, nullptr, true), nullptr);
    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild<Marker>(&parent, nullptr, false), nullptr);
    // The cast is needed because a bare nullptr has no type from which the template argument could
    // be deduced.
    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild(&parent, static_cast<const Marker*>(nullptr), false),
              nullptr);

    // One error for each of the three forms: plain object, typed from an object, and typed from a
    // component.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Can't instantiate from null"));
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST_F(SceneObjectHelperTest, InstantiateCopiesTheTemplateUnderTheParent) {
    engine::Scene& scene = Load({
        Object("Template", {{"components", {MarkerComponent("template")}}, {"children", {Object("Leaf")}}}),
        Object("Parent", {{"children", {Object("Existing")}}}),
    });
    engine::SceneObject& original = Find(scene, "Template");
    engine::SceneObject& parent = Find(scene, "Parent");

    engine::SceneObject* copy = canopy::SceneObjectHelper::InstantiateAsChild(&parent, &original, false);

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->Parent(), &parent);
    // The copy keeps the template's name and is added behind the existing children.
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Existing", "Template"}));
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"Leaf"}));
    ASSERT_NE(copy->GetComponent<Marker>(), nullptr);
    EXPECT_NE(copy->GetComponent<Marker>(), original.GetComponent<Marker>());
    EXPECT_EQ(copy->GetComponent<Marker>()->id, "template");
    EXPECT_EQ(original.Parent(), nullptr) << "the template stays where it was";
    EXPECT_EQ(ChildNames(original), (std::vector<std::string>{"Leaf"}));
}

// The last argument chooses what survives the change of parent. With true the copy keeps its
// place, turn and size in the world; with false it keeps the template's local numbers and moves
// with the new parent.
TEST_F(SceneObjectHelperTest, InstantiateKeepsWorldOrLocalTransform) {
    engine::Scene& scene = Load({
        Object("Holder", {{"position", {1, 0, 0}},
                          {"children", {Object("Template", {{"position", {1, 2, 3}},
                                                            {"rotation", {0, 90, 0}},
                                                            {"scale", {2, 2, 2}}})}}}),
        Object("Parent", {{"position", {10, 0, 0}}, {"rotation", {0, 0, 90}}, {"scale", {4, 4, 4}}}),
    });
    engine::SceneObject& original = Find(scene, "Holder/Template");
    engine::SceneObject& parent = Find(scene, "Parent");
    // A change made at run time counts, not only the authored values.
    original.localPosition = engine::Vector3(2, 3, 4);

    engine::SceneObject* inWorld = canopy::SceneObjectHelper::InstantiateAsChild(&parent, &original, true);
    ASSERT_NE(inWorld, nullptr);
    EXPECT_EQ(inWorld->Parent(), &parent);
    ExpectNear(inWorld->WorldPosition(), original.WorldPosition());
    // Under a parent of scale 4, the copy needs a local scale of 0.5 to keep its world scale of 2.
    ExpectNear(inWorld->LossyScale(), original.LossyScale());
    // Two directions are compared because one alone would miss a roll around itself. Comparing
    // turned vectors also avoids the case where a quaternion and its negative mean the same
    // rotation.
    const engine::Vector3 forward(0, 0, 1);
    ExpectNear(inWorld->WorldRotation() * forward, original.WorldRotation() * forward);
    const engine::Vector3 up(0, 1, 0);
    ExpectNear(inWorld->WorldRotation() * up, original.WorldRotation() * up);

    engine::SceneObject* inLocal = canopy::SceneObjectHelper::InstantiateAsChild(&parent, &original, false);
    ASSERT_NE(inLocal, nullptr);
    EXPECT_EQ(inLocal->Parent(), &parent);
    ExpectNear(inLocal->localPosition, engine::Vector3(2, 3, 4));
    ExpectNear(inLocal->localScale, engine::Vector3(2, 2, 2));
    ExpectNear(inLocal->localRotation * forward, original.localRotation * forward);
    // Worked through: (2, 3, 4) scaled by 4 is (8, 12, 16), a quarter turn about z makes it (-12,
    // 8, 16), and the parent's position moves it to (-2, 8, 16).
    ExpectNear(inLocal->WorldPosition(), engine::Vector3(parent.LocalToWorld() * engine::Vector4(2, 3, 4, 1)));
}

TEST_F(SceneObjectHelperTest, InstantiateOfAnInactiveTemplateGivesAnInactiveCopy) {
    engine::Scene& scene = Load({Object("Template", {{"components", {{{"$type", "EnableCounter"}}}}}),
                                 Object("Parent")});
    engine::SceneObject& original = Find(scene, "Template");
    // The template is authored active and switched off after loading, so the copy has to follow
    // the live state and not the scene data.
    original.SetActive(false);

    engine::SceneObject* copy = canopy::SceneObjectHelper::InstantiateAsChild(&Find(scene, "Parent"), &original, true);

    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_FALSE(copy->GetComponent<EnableCounter>()->IsActiveAndEnabled());
}

// An object made by Create did not come from a scene, and copying it is refused. Both the plain
// and the typed call return null, and the two of them leave two errors in the log.
TEST_F(SceneObjectHelperTest, InstantiateOfAnObjectMadeInCodeGivesNull) {
    Load({Object("Parent")});
    engine::SceneObject* made = engine::SceneObject::Create("Made");
    engine::MemoryLogSink sink;

    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild(made, made, true), nullptr);
    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild<Marker>(nullptr, made, true), nullptr);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2u) << "the engine says why";
}

TEST_F(SceneObjectHelperTest, TypedInstantiateFindsTheComponentOnTheCopyThenBelowIt) {
    struct Case {
        const char* label;
        json templateObject;
        std::string expectedId;
        std::string expectedOwner;  // path below the copy, empty: the copy itself
    };
    // The copy itself is looked at first, then its descendants depth first. That is why "deep"
    // wins in the second case, although B sits closer to the top. Activity plays no part in this
    // search.
    const std::vector<Case> cases = {
        {"on the copy itself wins over its children",
         Object("T", {{"components", {MarkerComponent("root")}},
                      {"children", {Object("C", {{"components", {MarkerComponent("child")}}})}}}),
         "root", ""},
        {"else the first one below, depth first",
         Object("T", {{"children", {Object("A", {{"children", {Object("Deep", {{"components", {MarkerComponent("deep")}}})}}}),
                                    Object("B", {{"components", {MarkerComponent("second")}}})}}}),
         "deep", "A/Deep"},
        {"an inactive child still counts",
         Object("T", {{"children", {Object("Off", {{"active", false}, {"components", {MarkerComponent("off")}}})}}}),
         "off", "Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a fresh scene with its own T and Parent, which is why Parent holds
        // exactly one child afterwards.
        engine::Scene& scene = Load({c.templateObject, Object("Parent")});
        engine::SceneObject& original = Find(scene, "T");
        engine::SceneObject& parent = Find(scene, "Parent");

        Marker* found = canopy::SceneObjectHelper::InstantiateAsChild<Marker>(&parent, &original, false);

        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->id, c.expectedId);
        ASSERT_EQ(parent.ChildCount(), 1u);
        engine::SceneObject* copy = parent.Child(0);
        engine::SceneObject* owner = c.expectedOwner.empty() ? copy : copy->FindByPath(c.expectedOwner);
        EXPECT_EQ(&found->GetSceneObject(), owner) << "the copy's component, not the template's";
    }
}

// A null result does not mean that nothing happened: the copy is already under the parent. A
// caller that repeats the call after null adds another copy each time.
TEST_F(SceneObjectHelperTest, TypedInstantiateWithoutSuchComponentGivesNullButStillCopies) {
    engine::Scene& scene = Load({Object("T", {{"children", {Object("C")}}}), Object("Parent")});
    engine::SceneObject& parent = Find(scene, "Parent");

    EXPECT_EQ(canopy::SceneObjectHelper::InstantiateAsChild<Marker>(&parent, &Find(scene, "T"), true), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(SceneObjectHelperTest, InstantiateFromAComponentCopiesItsObject) {
    engine::Scene& scene = Load({Object("T", {{"components", {MarkerComponent("source")}}}), Object("Parent")});
    const Marker* source = Find(scene, "T").GetComponent<Marker>();
    engine::SceneObject& parent = Find(scene, "Parent");

    // The marker type is deduced from the source, and the whole object is copied, not just the
    // component.
    Marker* copy = canopy::SceneObjectHelper::InstantiateAsChild(&parent, source, false);

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->id, "source");
    EXPECT_EQ(copy->GetSceneObject().Parent(), &parent);
}

// ---- GetOrCreateComponent ----

TEST_F(SceneObjectHelperTest, GetOrCreateComponentReturnsTheExistingOneOrAddsOne) {
    engine::Scene& scene = Load({Object("With", {{"components", {MarkerComponent("authored")}}}), Object("Without")});
    engine::SceneObject& with = Find(scene, "With");
    engine::SceneObject& without = Find(scene, "Without");

    Marker* existing = canopy::SceneObjectHelper::GetOrCreateComponent<Marker>(&with);
    EXPECT_EQ(existing, with.GetComponent<Marker>());
    EXPECT_EQ(with.GetComponents<Marker>().size(), 1u);

    EnableCounter* added = canopy::SceneObjectHelper::GetOrCreateComponent<EnableCounter>(&without);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->enables, 1) << "added to a live object, so enabled at once";
    // Asking again must return the component just added. Otherwise each call would stack another
    // one on the object.
    EXPECT_EQ(canopy::SceneObjectHelper::GetOrCreateComponent<EnableCounter>(&without), added);
    EXPECT_EQ(without.GetComponents<EnableCounter>().size(), 1u);

    EXPECT_EQ(canopy::SceneObjectHelper::GetOrCreateComponent<Marker>(nullptr), nullptr);
}

// ---- GetComponentInParent ----

TEST_F(SceneObjectHelperTest, GetComponentInParentSearchesUpwardsSkippingInactiveUnlessAsked) {
    // Root (root) > Off (off, inactive) > Leaf (leaf) > Bare
    engine::Scene& scene = Load({Object(
        "Root",
        {{"components", {MarkerComponent("root")}},
         {"children",
          {Object("Off",
                  {{"active", false},
                   {"components", {MarkerComponent("off")}},
                   {"children", {Object("Leaf", {{"components", {MarkerComponent("leaf")}},
                                                 {"children", {Object("Bare")}}})}}})}}})});
    struct Case {
        const char* path;
        bool includeInactive;
        std::string expected;
    };
    // The search starts at the object itself, and what counts is being active in the hierarchy.
    // Leaf is switched on but sits under the inactive Off, so without includeInactive both are
    // passed over and the answer is "root".
    const std::vector<Case> cases = {
        {"Root", false, "root"},
        {"Root/Off", false, "root"},
        {"Root/Off", true, "off"},
        {"Root/Off/Leaf", false, "root"},
        {"Root/Off/Leaf", true, "leaf"},
        {"Root/Off/Leaf/Bare", false, "root"},
        {"Root/Off/Leaf/Bare", true, "leaf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.includeInactive ? " including inactive" : ""));
        const Marker* found =
            canopy::SceneObjectHelper::GetComponentInParent<Marker>(&Find(scene, c.path), c.includeInactive);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->id, c.expected);
    }

    // The flag is left out below, and the result is the same as asking for active objects; now
    // that Off is on, the nearest marker above Bare is found.
    Find(scene, "Root/Off").SetActive(true);
    EXPECT_EQ(canopy::SceneObjectHelper::GetComponentInParent<Marker>(&Find(scene, "Root/Off/Leaf/Bare"))->id, "leaf")
        << "nearest first once all are active";
    EXPECT_EQ(canopy::SceneObjectHelper::GetComponentInParent<EnableCounter>(&Find(scene, "Root/Off/Leaf"), true),
              nullptr);
    EXPECT_EQ(canopy::SceneObjectHelper::GetComponentInParent<Marker>(nullptr, true), nullptr);
}

// ---- TransformHelper ----

TEST_F(SceneObjectHelperTest, ResetRestoresTheLocalTransformOnly) {
    engine::Scene& scene = Load({Object(
        "Parent", {{"position", {5, 0, 0}},
                   {"scale", {2, 2, 2}},
                   {"children", {Object("Widget", {{"position", {1, 2, 3}},
                                                   {"rotation", {30, 40, 50}},
                                                   {"scale", {3, 3, 3}},
                                                   {"children", {Object("Inner", {{"position", {7, 0, 0}}})}}})}}})});
    engine::SceneObject& widget = Find(scene, "Parent/Widget");

    canopy::TransformHelper::Reset(widget);

    // Exact comparison works here because the values are set outright, not calculated.
    EXPECT_EQ(widget.localPosition, engine::Vector3(0.0f));
    EXPECT_EQ(widget.localRotation, engine::IdentityRotation());
    EXPECT_EQ(widget.localScale, engine::Vector3(1.0f));
    // With a local position of zero the widget sits exactly at its parent's origin, (5, 0, 0).
    ExpectNear(widget.WorldPosition(), engine::Vector3(5, 0, 0));
    // Inner keeps its own local position, although its place in the world shifts with the widget.
    EXPECT_EQ(Find(scene, "Parent/Widget/Inner").localPosition, engine::Vector3(7, 0, 0));
    EXPECT_EQ(Find(scene, "Parent").localScale, engine::Vector3(2.0f));
}

// ---- TransformExtension ----

TEST_F(SceneObjectHelperTest, GetComponentsInDirectChildrenKeepsChildOrderAndSkipsInactive) {
    engine::Scene& scene = Load({Object(
        "List",
        {{"components", {MarkerComponent("self")}},
         {"children",
          {Object("A", {{"components", {MarkerComponent("a")}}}),
           Object("Off", {{"active", false}, {"components", {MarkerComponent("off")}}}),
           Object("Plain"),
           Object("B", {{"components", {MarkerComponent("b1"), MarkerComponent("b2")}},
                        {"children", {Object("Grandchild", {{"components", {MarkerComponent("grand")}}})}}})}}})});
    engine::SceneObject& list = Find(scene, "List");
    const Marker& self = *list.GetComponent<Marker>();

    // The caller's own marker and the grandchild's are left out, while a child with two markers
    // contributes both, in component order. The helper accepts a component, as here, or an object,
    // as further down.
    EXPECT_EQ(Ids(canopy::TransformExtension::GetComponentsInDirectChildren<Marker>(self)),
              (std::vector<std::string>{"a", "b1", "b2"}));
    EXPECT_EQ(Ids(canopy::TransformExtension::GetComponentsInDirectChildren<Marker>(self, true)),
              (std::vector<std::string>{"a", "off", "b1", "b2"}));
    EXPECT_TRUE(canopy::TransformExtension::GetComponentsInDirectChildren<EnableCounter>(list, true).empty());

    // The children keep their own active flags; they drop out because their parent is off.
    // Including inactive ones brings back a, off, b1 and b2.
    list.SetActive(false);
    EXPECT_TRUE(canopy::TransformExtension::GetComponentsInDirectChildren<Marker>(list).empty())
        << "children of an inactive object are not active in the hierarchy";
    EXPECT_EQ(canopy::TransformExtension::GetComponentsInDirectChildren<Marker>(list, true).size(), 4u);
}

// ---- SceneObjectOrderer and OrderedSceneObject ----

TEST_F(SceneObjectHelperTest, OrderedChildrenAreSortedByPriorityHighestFirst) {
    struct Case {
        const char* label;
        json children;
        std::vector<std::string> expected;
    };
    // The order is by falling priority, with ties in the order the children registered. The
    // children are authored in a different order from the expected one, so leaving them untouched
    // would fail.
    const std::vector<Case> cases = {
        {"priorities 1, 5, 3", {Ordered("One", 1), Ordered("Five", 5), Ordered("Three", 3)}, {"Five", "Three", "One"}},
        {"equal priorities keep their registration order",
         {Ordered("A", 2), Ordered("B", 7), Ordered("C", 2), Ordered("D", 2)},
         {"B", "A", "C", "D"}},
        {"negative priorities go last", {Ordered("Low", -4), Ordered("Zero", 0)}, {"Zero", "Low"}},
        {"unordered siblings go after the ordered ones",
         {Object("Plain"), Ordered("Low", 1), Ordered("High", 9)},
         {"High", "Low", "Plain"}},
    };
    // The fixed cases are const, so they are copied before the generated one is appended.
    std::vector<Case> all = cases;
    // Long enough that an unstable sort would show.
    Case many{"many equal priorities", json::array(), {}};
    // Lists the expected names by falling priority, and by rising number within one priority: N2,
    // N5 to N38, then N1, N4 to N37, then N0, N3 to N39. That makes 13, 13 and 14 names, 40 in
    // total.
    for (int priority = 2; priority >= 0; --priority)
        for (int i = 0; i < 40; ++i)
            if (i % 3 == priority) many.expected.push_back("N" + std::to_string(i));
    for (int i = 0; i < 40; ++i) many.children.push_back(Ordered("N" + std::to_string(i), i % 3));
    all.push_back(many);
    for (const Case& c : all) {
        SCOPED_TRACE(c.label);
        engine::Scene& scene = Load({Object("Layout", {{"children", c.children}})});
        engine::SceneObject& layout = Find(scene, "Layout");
        // Load has already run a frame, so the sorted order is in place here.
        EXPECT_EQ(ChildNames(layout), c.expected);
        EXPECT_EQ(layout.GetComponents<canopy::SceneObjectOrderer>().size(), 1u)
            << "one orderer, added by the first ordered child";
    }
}

// Follows one orderer while children leave and come back. The list of registered children is
// checked directly after each change, but the sibling order only after a frame has run, because
// placing happens later than registering.
TEST_F(SceneObjectHelperTest, OrderedChildrenRegisterWhileEnabled) {
    engine::Scene& scene = Load({Object(
        "Layout", {{"components", {{{"$type", "SceneObjectOrderer"}}}},
                   {"children", {Ordered("One", 1), Ordered("Five", 5), Ordered("Three", 3)}}})});
    engine::SceneObject& layout = Find(scene, "Layout");
    auto* orderer = layout.GetComponent<canopy::SceneObjectOrderer>();
    ASSERT_NE(orderer, nullptr);
    EXPECT_EQ(layout.GetComponents<canopy::SceneObjectOrderer>().size(), 1u) << "the authored orderer is used";
    EXPECT_EQ(orderer->Children().size(), 3u);

    engine::SceneObject& five = Find(scene, "Layout/Five");
    // Switching the object off takes it out of the list at once, though it is still a child of
    // Layout.
    five.SetActive(false);
    EXPECT_EQ(orderer->Children().size(), 2u);
    auto* one = Find(scene, "Layout/One").GetComponent<canopy::OrderedSceneObject>();
    // The priority is a plain field. Raising One from 1 to 10 puts it ahead of Three in the next
    // check.
    one->Priority = 10;
    t.Frames(1);
    EXPECT_EQ(ChildNames(layout), (std::vector<std::string>{"One", "Three", "Five"}))
        << "the disabled child is no longer placed";

    // Disabling just the component has the same effect as switching off its object: Three is the
    // one left.
    one->SetEnabled(false);
    EXPECT_EQ(orderer->Children().size(), 1u);
    five.SetActive(true);
    one->SetEnabled(true);
    // Both are registered again, and their priorities of 10, 5 and 3 decide the order, not the
    // order in which they returned.
    ASSERT_EQ(orderer->Children().size(), 3u);
    t.Frames(1);
    EXPECT_EQ(ChildNames(layout), (std::vector<std::string>{"One", "Five", "Three"}));

    // Destroying a child must also remove it from the orderer's list, or the orderer would keep a
    // pointer to a dead object.
    engine::SceneObject::Destroy(&five);
    t.Frames(2);
    EXPECT_EQ(orderer->Children().size(), 2u);
    EXPECT_EQ(ChildNames(layout), (std::vector<std::string>{"One", "Three"}));
}

// A root object has no parent to carry an orderer, so none is created. Switching it off and
// running a frame checks that leaving also works when nothing was joined.
TEST_F(SceneObjectHelperTest, OrderedObjectWithoutParentIsLeftAlone) {
    engine::Scene& scene = Load({Ordered("Alone", 3), Object("Other")});
    EXPECT_EQ(Find(scene, "Alone").GetComponent<canopy::SceneObjectOrderer>(), nullptr);
    EXPECT_EQ(Find(scene, "Alone").SiblingIndex(), 0);
    Find(scene, "Alone").SetActive(false);
    t.Frames(1);
}

TEST_F(SceneObjectHelperTest, OrderedObjectMovedAwayIsNotPlacedByItsFormerOrderer) {
    engine::Scene& scene = Load({Object("Layout", {{"children", {Ordered("Low", 1), Ordered("High", 5)}}}),
                                 Object("Elsewhere", {{"children", {Object("First"), Object("Second")}}})});
    engine::SceneObject& layout = Find(scene, "Layout");
    engine::SceneObject& elsewhere = Find(scene, "Elsewhere");
    engine::SceneObject& high = Find(scene, "Layout/High");

    high.SetParent(&elsewhere, false);
    t.Frames(1);
    // Elsewhere has no orderer, so High stays last, where the move put it. If Layout still placed
    // it, its priority of 5 could pull it forward among children that are not Layout's.
    EXPECT_EQ(ChildNames(elsewhere), (std::vector<std::string>{"First", "Second", "High"}));
    EXPECT_EQ(ChildNames(layout), (std::vector<std::string>{"Low"}));

    // Leaving happens through the orderer it joined.
    high.SetActive(false);
    EXPECT_EQ(layout.GetComponent<canopy::SceneObjectOrderer>()->Children().size(), 1u);
}

// ---- PlatformMask ----

TEST_F(SceneObjectHelperTest, PlatformMaskSetsItsObjectByTheRunningPlatform) {
    struct Case {
        const char* label;
        // Kept as JSON because the field may be written as a number or as a name, and the cases
        // use both.
        json behaviour;
        json platforms;
        bool expectedActive;
    };
    // The test runtime reports LinuxPlayer. Behaviour 0 keeps the object on if that name is
    // listed, 1 keeps it on if it is not, and the value 2 changes nothing. Empty lists are spelled
    // json::array() because empty braces would give a JSON null.
    const std::vector<Case> cases = {
        {"match, listed", 0, {"Android", "LinuxPlayer"}, true},
        {"match, not listed", 0, {"Android", "IPhonePlayer"}, false},
        {"match, empty list", 0, json::array(), false},
        {"no match, listed", 1, {"LinuxPlayer"}, false},
        {"no match, not listed", 1, {"Android"}, true},
        {"no match by name, listed", "OnlyActiveOnNoMatch", {"LinuxPlayer"}, false},
        {"names compare exactly", 0, {"linuxplayer"}, false},
        {"another value leaves it alone", 2, json::array(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Scene& scene = Load({Object(
            "Masked",
            {{"components", {{{"$type", "PlatformMask"}, {"behaviour", c.behaviour}, {"platforms", c.platforms}}}},
             {"children", {Object("Child")}}})});
        EXPECT_EQ(Find(scene, "Masked").ActiveSelf(), c.expectedActive);
        // The child has no mask of its own; it goes off with its parent.
        EXPECT_EQ(Find(scene, "Masked/Child").ActiveInHierarchy(), c.expectedActive);
    }
}

TEST_F(SceneObjectHelperTest, PlatformMaskUsesTheRuntimesPlatformName) {
    // Set before Load, because the mask acts while the scene is being brought up.
    t.runtime->SetPlatformName("Android");
    engine::Scene& scene = Load({Object("Masked", {{"components",
                                                    {{{"$type", "PlatformMask"},
                                                      {"behaviour", 1},
                                                      {"platforms", {"Android"}}}}}})});
    EXPECT_FALSE(Find(scene, "Masked").ActiveSelf());
}

TEST_F(SceneObjectHelperTest, PlatformMaskActsEachTimeItIsEnabled) {
    // Authored inactive, so the mask has not acted yet and its fields can be checked as they were
    // read.
    engine::Scene& scene = Load({Object("Masked", {{"active", false},
                                                   {"components",
                                                    {{{"$type", "PlatformMask"},
                                                      {"behaviour", "OnlyActiveOnNoMatch"},
                                                      {"platforms", {"LinuxPlayer"}}}}}})});
    engine::SceneObject& masked = Find(scene, "Masked");
    auto* mask = masked.GetComponent<canopy::PlatformMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->behaviour, canopy::PlatformMask::Behaviour::OnlyActiveOnNoMatch);
    EXPECT_EQ(mask->platforms, (std::vector<std::string>{"LinuxPlayer"}));
    EXPECT_FALSE(masked.ActiveSelf());

    masked.SetActive(true);
    EXPECT_FALSE(masked.ActiveSelf()) << "switched off again as soon as it is enabled";

    // The running platform is no longer listed, so for OnlyActiveOnNoMatch the next enable leaves
    // the object on.
    mask->platforms = {"Android"};
    masked.SetActive(true);
    EXPECT_TRUE(masked.ActiveSelf());
}

TEST_F(SceneObjectHelperTest, PlatformMaskReportsMalformedFields) {
    // The sink has to exist before Load, since the errors are logged while the fields are being
    // read.
    engine::MemoryLogSink sink;
    engine::Scene& scene = Load({Object("Masked", {{"components",
                                                    {{{"$type", "PlatformMask"},
                                                      {"behaviour", "Sometimes"},
                                                      {"platforms", "LinuxPlayer"}}}}})});
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "behaviour"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "platforms"));
    auto* mask = Find(scene, "Masked").GetComponent<canopy::PlatformMask>();
    ASSERT_NE(mask, nullptr);
    // Bad fields fall back to matching with an empty list. The component still loads, so one wrong
    // entry does not cost the scene its object.
    EXPECT_EQ(mask->behaviour, canopy::PlatformMask::Behaviour::OnlyActiveOnMatch);
    EXPECT_TRUE(mask->platforms.empty());
}

// ---- searching, walking and clearing object trees ----

// Root
//   Tree (marker "tree") / Leaf (marker "leaf") / Apple (marker "apple 1")
//   Bush, inactive / Apple (marker "apple 2")
//   BigTREE
json SearchTree() {
    return Object("Root", {{"children",
                            {Object("Tree", {{"components", {MarkerComponent("tree")}},
                                             {"children", {Object("Leaf", {{"components", {MarkerComponent("leaf")}},
                                                                           {"children", {Object("Apple", {{"components", {MarkerComponent("apple 1")}}})}}})}}}),
                             Object("Bush", {{"active", false},
                                             {"children", {Object("Apple", {{"components", {MarkerComponent("apple 2")}}})}}}),
                             Object("BigTREE")}}});
}

std::vector<std::string> Names(const std::vector<engine::SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const engine::SceneObject* object : objects) names.push_back(object->Name());
    return names;
}

std::string PathOf(const engine::SceneObject* object) {
    if (!object) return "<none>";
    std::string path = object->Name();
    // Climbs through the parents and puts each name in front, so the result starts at the root.
    for (const engine::SceneObject* node = object->Parent(); node; node = node->Parent()) path = node->Name() + "/" + path;
    return path;
}

TEST_F(SceneObjectHelperTest, FindChildComponentsByNameSearchesTheWholeTree) {
    engine::Scene& scene = Load({SearchTree()});
    const engine::SceneObject& root = Find(scene, "Root");
    using canopy::SceneObjectHelper;

    // The second apple lies under the inactive Bush, so switched-off branches are searched too.
    EXPECT_EQ(Ids(SceneObjectHelper::FindChildComponentsByName<Marker>(root, "Apple")),
              (std::vector<std::string>{"apple 1", "apple 2"}));
    EXPECT_EQ(Ids({SceneObjectHelper::FindChildComponentByName<Marker>(root, "Apple")}),
              (std::vector<std::string>{"apple 1"}));
    EXPECT_EQ(Ids({SceneObjectHelper::FindChildComponentByName<Marker>(root, "Tree")}),
              (std::vector<std::string>{"tree"}));
    EXPECT_EQ(SceneObjectHelper::FindChildComponentByName<Marker>(root, "apple"), nullptr) << "names match exactly";
    // BigTREE exists but carries no marker: an object must have both the name and the component to
    // be returned.
    EXPECT_TRUE(SceneObjectHelper::FindChildComponentsByName<Marker>(root, "BigTREE").empty());
}

TEST_F(SceneObjectHelperTest, FindObjectsOfTypeAllCoversEveryLoadedScene) {
    Load({SearchTree()});
    Load({Object("Other", {{"active", false}, {"components", {MarkerComponent("other")}}})});

    // Results come scene by scene in the order of loading, and inactive objects are included.
    EXPECT_EQ(Ids(canopy::SceneObjectHelper::FindObjectsOfTypeAll<Marker>()),
              (std::vector<std::string>{"tree", "leaf", "apple 1", "apple 2", "other"}));
}

TEST_F(SceneObjectHelperTest, FindChildByNameTriesDirectChildrenBeforeGoingDeeper) {
    engine::Scene& scene = Load({SearchTree()});
    const engine::SceneObject& root = Find(scene, "Root");
    struct Case {
        std::vector<std::string> names;
        bool strict;
        const char* expected;
    };
    // Names are tried in turn, each through the whole tree, so Leaf is found before the shallower
    // Bush. Below the direct children each branch is finished before the next: the apple under
    // Tree/Leaf wins over the one in Bush, although that one is a level higher. The start object
    // itself does not count.
    const Case cases[] = {
        {{"Apple"}, true, "Root/Tree/Leaf/Apple"},
        {{"tree"}, false, "Root/Tree"},
        {{"bigtree"}, false, "Root/BigTREE"},
        {{"tree"}, true, "<none>"},
        {{"Leaf", "Bush"}, true, "Root/Tree/Leaf"},
        {{"Missing", "Bush"}, true, "Root/Bush"},
        {{"Apple", "Bush"}, true, "Root/Tree/Leaf/Apple"},
        {{"Root"}, true, "<none>"},
        {{}, false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.names) + (c.strict ? " strict" : ""));
        EXPECT_EQ(PathOf(canopy::SceneObjectHelper::FindChildByName(root, c.names, c.strict)), c.expected);
    }
    // A loose search ignores case and accepts part of a name. This overload takes a single name
    // instead of a list.
    EXPECT_EQ(PathOf(canopy::SceneObjectHelper::FindChildByName(root, std::string("big"), false)), "Root/BigTREE");
}

TEST_F(SceneObjectHelperTest, WalksListEachObjectOnceDepthFirst) {
    engine::Scene& scene = Load({SearchTree(), Object("Second", {{"children", {Object("Child")}}})});
    // GetAllSceneObjects takes no scene, so the one loaded here is made active first.
    t.runtime->Scenes().SetActiveScene(&scene);
    engine::SceneObject& tree = Find(scene, "Root/Tree");

    // Despite its name, the result begins with the object passed in.
    EXPECT_EQ(Names(canopy::SceneObjectHelper::GetAllChildSceneObjects(tree)),
              (std::vector<std::string>{"Tree", "Leaf", "Apple"}));
    EXPECT_EQ(Names(canopy::SceneObjectHelper::GetAllSceneObjects()),
              (std::vector<std::string>{"Root", "Tree", "Leaf", "Apple", "Bush", "Apple", "BigTREE", "Second", "Child"}));
    // The list starts with an entry to show that the walk appends and does not clear what the
    // caller already gathered.
    std::vector<engine::SceneObject*> list = {&Find(scene, "Second")};
    canopy::SceneObjectHelper::GetSceneObjectsRecursivly(Find(scene, "Root/Bush"), list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Second", "Bush", "Apple"}));
}

TEST_F(SceneObjectHelperTest, ContainsChildAtAnyDepth) {
    engine::Scene& scene = Load({SearchTree()});
    const engine::SceneObject& root = Find(scene, "Root");
    const engine::SceneObject& tree = Find(scene, "Root/Tree");
    const engine::SceneObject& apple = Find(scene, "Root/Tree/Leaf/Apple");
    const engine::SceneObject& bush = Find(scene, "Root/Bush");
    struct Case {
        const engine::SceneObject* parent;
        const engine::SceneObject* child;
        bool checkParent;
        bool expected;
    };
    // Direction matters: Tree holds Apple, but Apple does not hold Tree. An object counts as its
    // own child only with checkParent, and that flag does not make the unrelated Bush match.
    const Case cases[] = {
        {&root, &tree, false, true},  {&root, &apple, false, true},  {&tree, &apple, false, true},
        {&tree, &bush, false, false}, {&apple, &tree, false, false}, {&tree, &tree, false, false},
        {&tree, &tree, true, true},   {&tree, &bush, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PathOf(c.parent) + " holds " + PathOf(c.child) + (c.checkParent ? ", itself counting" : ""));
        EXPECT_EQ(canopy::SceneObjectHelper::ContainsChild(*c.parent, *c.child, c.checkParent), c.expected);
    }
}

TEST_F(SceneObjectHelperTest, DestroyAllChildrenLeavesTheObjectEmptyAfterTheFrame) {
    engine::Scene& scene = Load({SearchTree()});
    engine::SceneObject& root = Find(scene, "Root");

    canopy::SceneObjectHelper::DestroyAllChildren(root);
    // Destroyed objects leave the tree with the frame, so the count is read after one has run.
    t.Frames(1);

    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_NE(scene.FindByPath("Root"), nullptr);
}

TEST_F(SceneObjectHelperTest, SetLayerRecursivelyByNumberOrName) {
    engine::Scene& scene = Load({SearchTree()});
    engine::SceneObject& root = Find(scene, "Root");
    engine::SceneObject& tree = Find(scene, "Root/Tree");
    // Reads the layers depth first: Root, Tree, Leaf, Apple, Bush, Apple, BigTREE. Tree and its
    // two descendants therefore fill places 1 to 3 of the seven.
    const auto layers = [&root] {
        std::vector<int> result;
        root.Walk([&result](engine::SceneObject& node) { result.push_back(node.Layer()); });
        return result;
    };

    canopy::SceneObjectHelper::SetLayerRecursively(tree, 3);
    EXPECT_EQ(layers(), (std::vector<int>{0, 3, 3, 3, 0, 0, 0}));
    canopy::SceneObjectHelper::SetLayerRecursively(root, "Decoration");
    // Decoration is layer 16, and the inactive Bush and its apple receive it as well.
    EXPECT_EQ(layers(), (std::vector<int>(7, 16)));

    engine::MemoryLogSink sink;
    // Layer names are case-sensitive, so this spelling is unknown. It gives a warning, and no
    // object falls back to layer 0.
    canopy::SceneObjectHelper::SetLayerRecursively(root, "decoration");
    EXPECT_EQ(layers(), (std::vector<int>(7, 16))) << "an unknown name changes nothing";
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "No layer is named 'decoration'"));
}

// Ties the name table to the constants used by the views and the picker. Changing a layer number
// in one place alone makes this fail. An unknown name gives no value, which keeps it distinct from
// Default, whose number is 0.
TEST(LayerNamesTest, NamesTheLayersTheViewsUse) {
    const std::pair<const char*, int> layers[] = {
        {"Default", 0},
        {"CameraBounds", canopy::WorldPicker::CAMERA_BOUNDS_LAYER},
        {"CameraFloor", canopy::WorldPicker::CAMERA_FLOOR_LAYER},
        {"Floor", canopy::ForestGroundView::FLOOR_LAYER},
        {"Decoration", canopy::DecorationView::DECORATION_LAYER},
        {"DecorationGhost", canopy::DecorationPlacementView::GHOST_LAYER},
    };
    for (const auto& [name, layer] : layers) EXPECT_EQ(canopy::LayerNames::NameToLayer(name), layer) << name;
    EXPECT_EQ(canopy::LayerNames::NameToLayer("Nothing"), std::nullopt);
}

TEST(ColorExtensionTest, EqualsAlmostWantsEveryComponentEqual) {
    const engine::Vector4 green(0.2f, 0.8f, 0.1f, 1.0f);
    EXPECT_TRUE(canopy::ColorExtension::EqualsAlmost(green, engine::Vector4(0.2f, 0.8f, 0.1f, 1.0f)));
    for (int component = 0; component < 4; ++component) {
        engine::Vector4 other = green;
        // One millionth is still several times the spacing of floats near 1, about 1.2e-7, so the
        // sum really differs. Even that much must count as unequal: the comparison has no
        // tolerance, whatever its name suggests.
        other[component] += 1e-6f;
        EXPECT_FALSE(canopy::ColorExtension::EqualsAlmost(green, other)) << component;
    }
}

// A camera 10 above and 10 behind the origin, looking down at it at 45 degrees.
json GroundCamera(float pitch) {
    // A positive pitch tilts the view down and a negative one tilts it up.
    return Object("Camera", {{"position", {0, 10, -10}}, {"rotation", {pitch, 0, 0}}, {"components", {{{"$type", "Camera"}}}}});
}

TEST_F(SceneObjectHelperTest, ScreenPointsMeetTheGroundAndComeBack) {
    Load({GroundCamera(45.0f)});
    const engine::Vector2 centre(270.0f, 480.0f);

    // From 10 up and 10 back, a ray going down at 45 degrees reaches the ground exactly at the
    // origin.
    ExpectNear(canopy::ScreenHelper::ScreenToWorldPosition(centre), engine::Vector3(0, 0, 0));
    const std::optional<engine::Vector3> screen = canopy::ScreenHelper::WorldToScreenPosition(engine::Vector3(0, 0, 0));
    ASSERT_TRUE(screen.has_value());
    // The third value is the distance in front of the camera: the root of 10² + 10², about 14.14.
    ExpectNear(*screen, engine::Vector3(270.0f, 480.0f, std::sqrt(200.0f)));

    for (const engine::Vector3 ground : {engine::Vector3(3, 0, 4), engine::Vector3(-2, 0, -5)}) {
        const engine::Vector3 point = *canopy::ScreenHelper::WorldToScreenPosition(ground);
        // The depth is dropped on the way back. The screen point alone is enough, because the
        // ground plane fixes where its ray ends.
        ExpectNear(canopy::ScreenHelper::ScreenToWorldPosition(engine::Vector2(point)), ground);
    }
}

TEST_F(SceneObjectHelperTest, AScreenPointAboveTheHorizonFindsNoGround) {
    engine::MemoryLogSink sink;
    // No scene is loaded yet, so there is no camera to convert with. One direction answers with an
    // empty optional, the other with a vector of the largest float, which callers have to check
    // for before using it as a place.
    EXPECT_FALSE(canopy::ScreenHelper::WorldToScreenPosition(engine::Vector3(0)).has_value()) << "no camera";
    EXPECT_EQ(canopy::ScreenHelper::ScreenToWorldPosition(engine::Vector2(270, 480)),
              engine::Vector3(std::numeric_limits<float>::max()));

    // Looking up by 20 degrees from a height of 10, the middle ray climbs away from the ground and
    // gives the same marker value as having no camera.
    Load({GroundCamera(-20.0f)});
    EXPECT_EQ(canopy::ScreenHelper::ScreenToWorldPosition(engine::Vector2(270, 480)),
              engine::Vector3(std::numeric_limits<float>::max()));
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Screen to cell positions could not find plane"));
}

}  // namespace
