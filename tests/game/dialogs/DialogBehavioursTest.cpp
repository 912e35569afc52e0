// What the dialog behaviours change when a line reaches them: story flags,
// items handed out and taken, the camera's look and shake, the notification
// setting.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/dialogs/behaviours/DialogAnimalOrderBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogCameraBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogCameraShakeBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogNotificationAlertBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeyBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeyOnNoPlantableSpotBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeysBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogRemoveItemsBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogSpawnItemsBehaviourComponent.h"
#include "game/economy/Collectable.h"
#include "game/economy/ItemType.h"
#include "game/services/Notifications.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using engine::Vector3;

const ProgressionKey A("key-a");
const ProgressionKey B("key-b");

// Each test places a behaviour on an object of its own scene, fills in its public fields and calls
// Trigger, as a dialog line does when it is reached. The result is then read from the world's
// flags and inventory, the analytics records or the camera rig. Effects that take time need
// Seconds in between; the others are checked straight after Trigger.
class DialogBehavioursTest : public ::testing::Test {
protected:
    DialogBehavioursTest() {
        f.MakeWorld();
        wood = f.Find<ItemType>(testing_support::WorldFixture::WOOD);
        scene = &f.runtime->Scenes().CreateScene("Dialogs");
    }

    // The object keeps its place in the scene until the test ends, so in a loop the behaviours of
    // earlier cases are still there. The returned pointer is not the caller's to delete.
    template <class T> T* Place(const std::string& name, Vector3 position = Vector3(0.0f)) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*scene, name);
        object->localPosition = position;
        return object->AddComponent<T>();
    }
    // The guids come out in the fixed order A, B, whatever order they were set in, so expected
    // lists can be compared directly.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const ProgressionKey& key : {A, B})
            if (f.world->Progression.HasKey(key)) keys.push_back(key.Guid());
        return keys;
    }
    // Nests the camera under a shake object and that under the rig, so a shake can move the middle
    // object while looking at a place moves the rig. The frame at the end lets the view start
    // before a test uses it.
    CameraView* Rig() {
        engine::SceneObject* rig = engine::SceneObject::CreateIn(*scene, "CameraRig");
        shake = engine::SceneObject::Create("Shake", rig);
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera", shake);
        cameraObject->localPosition = Vector3(0.0f, 184.0f, -154.0f);
        // The tilt fits the offset: 184 / tan(50°) is about 154, so for a camera looking along +z
        // the middle of the picture falls close to the rig's origin.
        cameraObject->localRotation = glm::angleAxis(glm::radians(50.0f), Vector3(1.0f, 0.0f, 0.0f));
        cameraObject->AddComponent<engine::Camera>();
        auto* view = rig->AddComponent<CameraView>();
        f.Frames(1);
        return view;
    }
    // Counts sixty frames to a second. Adding a half rounds to the nearest frame, so a product a
    // hair under a whole number does not lose one; 0.45 s gives 27 frames.
    void Seconds(float seconds) { f.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testing_support::WorldFixture f;
    const ItemType* wood = nullptr;
    engine::Scene* scene = nullptr;
    engine::SceneObject* shake = nullptr;
};

TEST_F(DialogBehavioursTest, TheKeyKindsSetAndRemoveTheirFlagsAndSkipAnEmptyKey) {
    struct Case {
        const char* what;
        ProgressionKey activate, deactivate;
        std::vector<ProgressionKey> before;
        std::vector<std::string> after;
    };
    // The last case fixes the order inside Trigger: key A is set first and removed second, so
    // nothing remains. The other way round would leave "key-a".
    const std::vector<Case> cases = {
        {"sets one, removes the other", A, B, {B}, {"key-a"}},
        {"an empty key to set only removes", ProgressionKey(), B, {A, B}, {"key-a"}},
        {"an empty key to remove only sets", B, ProgressionKey(), {}, {"key-b"}},
        {"the same key is set, then removed", A, A, {}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one world, so both flags are cleared before the case sets its own
        // starting flags.
        for (const ProgressionKey& key : {A, B}) f.world->Progression.RemoveKey(key);
        for (const ProgressionKey& key : c.before) f.world->Progression.SetKey(key);
        auto* behaviour = Place<DialogProgressionKeyBehaviourComponent>(c.what);
        behaviour->keyToActivate = c.activate;
        behaviour->keyToDeactivate = c.deactivate;
        behaviour->Trigger();
        EXPECT_EQ(Keys(), c.after) << c.what;
    }
}

TEST_F(DialogBehavioursTest, AListOfKeyActionsRunsInOrder) {
    auto* behaviour = Place<DialogProgressionKeysBehaviourComponent>("Keys");
    // A is set and removed again, B is removed while it isn't there and then set, and the empty
    // key is skipped. Only B remains; running the list backwards would leave only A.
    behaviour->keyActions = {{A, true}, {A, false}, {B, false}, {B, true}, {ProgressionKey(), true}};
    behaviour->Trigger();
    EXPECT_EQ(Keys(), std::vector<std::string>{"key-b"});
}

TEST_F(DialogBehavioursTest, TheNoPlantableSpotKindWaitsUntilNoFertileTileIsFree) {
    auto* behaviour = Place<DialogProgressionKeyOnNoPlantableSpotBehaviourComponent>("NoSpot");
    behaviour->keyToActivate = A;
    Tile* tile = f.forest->Graph->Tiles()[0];
    tile->IsFertile = true;
    // A trigger that comes too early must not use the behaviour up, since the same component is
    // triggered again below.
    behaviour->Trigger();
    EXPECT_TRUE(Keys().empty()) << "a fertile tile is free";
    // The tile stays fertile; being occupied is enough for it not to count as free.
    tile->IsOccupied = true;
    behaviour->Trigger();
    EXPECT_EQ(Keys(), std::vector<std::string>{"key-a"});
}

TEST_F(DialogBehavioursTest, SpawnedItemsFlyFromTheirPointOrArriveSilentlyAsAGift) {
    struct Case {
        bool animate;
        int flights;
        ItemSource source;
    };
    // The animated case sends out one collectable for the whole reward of 3 and reports the
    // reward's own source. The silent case makes no collectable and reports Tutorial in place of
    // the reward's Clear.
    for (const Case& c : {Case{true, 1, ItemSource::Clear}, Case{false, 0, ItemSource::Tutorial}}) {
        auto* behaviour = Place<DialogSpawnItemsBehaviourComponent>("Spawn");
        behaviour->items = {ItemReward(wood, 3, ItemSource::Clear)};
        behaviour->animateItems = c.animate;
        behaviour->spawnPosition = engine::Handle<engine::SceneObject>(engine::SceneObject::CreateIn(*scene, "Point"));
        behaviour->spawnPosition.Get()->localPosition = Vector3(4.0f, 0.0f, 2.0f);
        // Declared before the connection whose callback writes to it, so it is destroyed after the
        // connection.
        std::vector<Vector3> flights;
        auto listening = Collectable::AnyCollectedSignal.Connect(
            [&flights](Collectable* collectable) { flights.push_back(collectable->WorldPosition()); });
        // The wood of the first case is still in the inventory during the second, so only the
        // difference of 3 is checked.
        const int before = f.world->Inventory.GetAmount(wood);
        f.analytics->pickups.clear();
        behaviour->Trigger();
        EXPECT_EQ(f.world->Inventory.GetAmount(wood), before + 3) << c.animate;
        // Checked with no frame in between, so the collecting has to happen within Trigger itself.
        // The check is fatal because the next one reads the first flight.
        ASSERT_EQ(static_cast<int>(flights.size()), c.flights) << c.animate;
        if (c.animate) {
            EXPECT_EQ(flights[0], Vector3(4.0f, 0.0f, 2.0f));
        }
        ASSERT_EQ(f.analytics->pickups.size(), 1u);
        EXPECT_EQ(f.analytics->pickups[0].source, c.source) << c.animate;
        // Nothing may be left lying in the world, or the same reward could be collected again.
        EXPECT_TRUE(f.world->Collectables.empty());
    }
    auto* nowhere = Place<DialogSpawnItemsBehaviourComponent>("Origin");
    EXPECT_EQ(nowhere->SpawnPoint(), Vector3(0.0f)) << "without a point, the world origin";
}

TEST_F(DialogBehavioursTest, RemovedItemsLeaveTheInventoryAsStory) {
    f.world->Inventory.Add(wood, 5, ItemSource::Clear);
    auto* behaviour = Place<DialogRemoveItemsBehaviourComponent>("Remove");
    // Two entries of the same item: 5 - 2 - 1 leaves 2, and each entry is reported as a spend of
    // its own. Their source is Unknown, so the Story found below was supplied by the behaviour.
    behaviour->itemsToRemove = {ItemReward(wood, 2, ItemSource::Unknown), ItemReward(wood, 1, ItemSource::Unknown)};
    behaviour->Trigger();
    EXPECT_EQ(f.world->Inventory.GetAmount(wood), 2);
    ASSERT_EQ(f.analytics->spends.size(), 2u);
    EXPECT_EQ(f.analytics->spends[0].source, ItemSource::Story);
}

TEST_F(DialogBehavioursTest, TheCameraLooksAtThePlaceElseAtItsOwnObjectAndZoomsOnlyWhenAsked) {
    struct Case {
        const char* what;
        bool locator;
        bool zoomIn;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"neither target: its own object, zoom kept", false, false, Vector3(30.0f, 0.0f, 10.0f)},
        {"a locator, zoomed in", true, true, Vector3(-20.0f, 0.0f, 40.0f)},
    };
    CameraView* rig = Rig();
    for (const Case& c : cases) {
        // The same rig serves both cases, so the focus of the one before is dropped first.
        rig->Unfocus();
        // Read before the trigger, because a case that doesn't ask for a zoom has to end with this
        // very value.
        const float zoom = rig->TargetNormalizedZoom;
        auto* behaviour = Place<DialogCameraBehaviourComponent>(c.what, Vector3(30.0f, 0.0f, 10.0f));
        // The behaviour's own object stands at (30, 0, 10) in both cases, so ending at (-20, 0,
        // 40) shows that a locator takes precedence over it.
        if (c.locator) {
            engine::SceneObject* locator = engine::SceneObject::CreateIn(*scene, "Locator");
            locator->localPosition = Vector3(-20.0f, 0.0f, 40.0f);
            behaviour->locatorTarget = engine::Handle<engine::SceneObject>(locator);
        }
        behaviour->zoomIn = c.zoomIn;
        behaviour->time = 0.5f;
        behaviour->Trigger();
        // Twice the behaviour's time of 0.5 s, so the movement is over when the position is read.
        Seconds(1.0f);
        const Vector3 at = rig->GetSceneObject().WorldPosition();
        EXPECT_NEAR(at.x, c.expected.x, 0.05f) << c.what;
        EXPECT_NEAR(at.z, c.expected.z, 0.05f) << c.what;
        EXPECT_FLOAT_EQ(rig->TargetNormalizedZoom, c.zoomIn ? DialogCameraBehaviourComponent::ZOOMED_IN : zoom) << c.what;
    }
}

TEST_F(DialogBehavioursTest, TheShakeWaitsItsDelayThenShakesTheShakeObjectAndSettles) {
    CameraView* rig = Rig();
    auto* behaviour = Place<DialogCameraShakeBehaviourComponent>("Shake");
    behaviour->delay = 0.5f;
    behaviour->duration = 0.5f;
    behaviour->intenstity = 2.0f;
    behaviour->Trigger();
    // 27 frames, three short of the 30 that the delay lasts.
    Seconds(0.45f);
    EXPECT_EQ(shake->localPosition, Vector3(0.0f)) << "still waiting";
    float farthest = 0.0f;
    // These frames run from the 28th to the 47th, across the end of the delay at 30 and well into
    // the shake, which lasts until about 60. The largest offset is kept because a single frame
    // might happen to lie near zero.
    for (int i = 0; i < 20; ++i) {
        f.Frames(1);
        farthest = std::max(farthest, glm::length(shake->localPosition));
    }
    EXPECT_GT(farthest, 0.1f);
    // Each axis may move by up to the strength of 2, so the farthest corner lies 2 * sqrt(3),
    // about 3.46, away. The small extra allows for float rounding.
    EXPECT_LE(farthest, 2.0f * std::sqrt(3.0f) + 1e-3f);
    // Brings the count to 77 frames, past the end of the shake.
    Seconds(0.5f);
    EXPECT_EQ(shake->localPosition, Vector3(0.0f)) << "a shake ends where it began";
    EXPECT_EQ(rig->GetSceneObject().WorldPosition(), Vector3(0.0f)) << "the rig itself stays";
}

TEST_F(DialogBehavioursTest, WithoutAnAnimalOrderTheCameraStays) {
    CameraView* rig = Rig();
    Place<DialogAnimalOrderBehaviourComponent>("Order")->Trigger();
    Seconds(1.0f);
    EXPECT_EQ(rig->GetSceneObject().WorldPosition(), Vector3(0.0f));
}

TEST_F(DialogBehavioursTest, TheNotificationAlertsButtonSwitchesNotificationsOnAndReportsIt) {
    // The second press finds notifications already on, yet it is reported like the first, which
    // makes two events.
    for (int press = 0; press < 2; ++press) {
        DialogNotificationAlertBehaviourComponent::EnableNotifications();
        EXPECT_TRUE(Notifications::Enabled()) << "press " << press;
    }
    EXPECT_EQ(std::count(f.analytics->events.begin(), f.analytics->events.end(), "settingSet"), 2);
}

}  // namespace
