/*
 * Checks that what a scene object keeps from earlier calls, its world matrices and its component
 * lookups, never goes stale. A fixture builds a chain of three objects and asks for the lowest
 * one's world matrix, so that later changes meet results already kept. World matrices are compared
 * with ones multiplied afresh up the parent chain, and a stamp tells whether the kept matrix was
 * replaced. Lookups are repeated after components are added and destroyed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::Matrix4;
using engine::SceneObject;
using engine::Vector3;
using testing_support::TestRuntime;

// Two unrelated empty types, so a lookup by exact type and one by the common base can give
// different answers.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

// The world matrix built from scratch, without any kept result.
Matrix4 Expected(const SceneObject& object) {
    // Recurses up to the root, with the parent's matrix on the left, so a point passes through the
    // child's own transform first.
    const Matrix4 local = object.LocalMatrix();
    return object.Parent() ? Expected(*object.Parent()) * local : local;
}

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.runtime->Scenes().CreateScene("Main");
        root = SceneObject::Create("Root");
        parent = SceneObject::Create("Parent", root);
        child = SceneObject::Create("Child", parent);
        // The parent's turn carries the child's offset (0, 0, 4) to about (1.92, 0, 3.51), and the
        // root adds (1, 2, 3), so the child starts near (2.92, 2, 6.51).
        root->localPosition = Vector3(1, 2, 3);
        parent->localRotation = glm::angleAxis(0.5f, Vector3(0, 1, 0));
        child->localPosition = Vector3(0, 0, 4);
        child->LocalToWorld();  // fills the kept matrices
    }

    TestRuntime t;
    SceneObject* root = nullptr;
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
};

// One edit of the tree and the words that name it when a check fails. It gets all three objects,
// so a row can change any level.
struct PoseChange {
    const char* what;
    std::function<void(SceneObject& root, SceneObject& parent, SceneObject& child)> apply;
};

TEST_F(SceneObjectTest, AChangedPoseAboveMovesTheChildsWorldMatrix) {
    // The poses are plain fields written directly, with no setter that could announce the change;
    // the next world query has to notice it.
    const PoseChange changes[] = {
        {"parent moved", [](SceneObject&, SceneObject& p, SceneObject&) { p.localPosition.x += 5.0f; }},
        {"parent turned", [](SceneObject&, SceneObject& p, SceneObject&) {
             p.localRotation = glm::angleAxis(1.2f, Vector3(1, 0, 0));
         }},
        {"parent scaled", [](SceneObject&, SceneObject& p, SceneObject&) { p.localScale = Vector3(2.0f); }},
        {"grandparent moved", [](SceneObject& r, SceneObject&, SceneObject&) { r.localPosition.y -= 3.0f; }},
        {"child moved", [](SceneObject&, SceneObject&, SceneObject& c) { c.localPosition.z = -1.0f; }},
        {"child moved under the root", [](SceneObject& r, SceneObject&, SceneObject& c) { c.SetParent(&r, false); }},
        {"child made a root", [](SceneObject&, SceneObject&, SceneObject& c) { c.SetParent(nullptr, false); }},
    };
    // The tree is not reset between rows, so each change builds on those before it. The order
    // matters for the last two: the child goes under the root first and then becomes a root
    // itself.
    for (const PoseChange& change : changes) {
        // Matrix and stamp are both read again for each row, so a difference afterwards can only
        // come from this row's change.
        const Matrix4 before = child->LocalToWorld();
        const std::uint64_t stamp = child->WorldStamp();
        change.apply(*root, *parent, *child);
        EXPECT_EQ(child->LocalToWorld(), Expected(*child)) << change.what;
        EXPECT_NE(child->LocalToWorld(), before) << change.what;
        EXPECT_NE(child->WorldStamp(), stamp) << change.what;
    }
}

TEST_F(SceneObjectTest, AnUnchangedTreeKeepsItsWorldMatrices) {
    // The stamp must stay the same if nothing really changed, so comparing stamps is enough to
    // tell whether a pose moved.
    const std::uint64_t stamp = child->WorldStamp();
    const Matrix4 world = child->LocalToWorld();
    parent->localPosition = parent->localPosition;  // written, not changed
    EXPECT_EQ(child->WorldStamp(), stamp);
    EXPECT_EQ(child->LocalToWorld(), world);
    // The fourth column of a glm matrix holds the translation.
    EXPECT_EQ(child->WorldPosition(), Vector3(Expected(*child)[3]));
}

TEST_F(SceneObjectTest, ComponentLookupsFollowAddsAndRemovals) {
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);  // a miss, remembered
    Marker* added = child->AddComponent<Marker>();
    // Adding a component must drop the miss remembered above, or this lookup would still give
    // null.
    EXPECT_EQ(child->GetComponent<Marker>(), added);
    EXPECT_EQ(child->GetComponent<engine::Component>(), added);
    OtherMarker* other = child->AddComponent<OtherMarker>();
    EXPECT_EQ(child->GetComponent<OtherMarker>(), other);
    EXPECT_EQ(child->GetComponent<engine::Component>(), added);  // still the first

    SceneObject::Destroy(added);
    // Destroying a single component is deferred like destroying an object, so the lookups are
    // repeated only after a frame.
    t.Frames(1);
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);
    // With the first component gone, the lookup by base type has to move on to the next one.
    EXPECT_EQ(child->GetComponent<engine::Component>(), other);
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), other);
}

}  // namespace
