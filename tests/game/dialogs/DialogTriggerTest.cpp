// Trigger dialogs: which event starts which dialog, the requirements that
// hold a trigger back, and the completion key that keeps a dialog quiet.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "game/dialogs/DialogsFixture.h"

namespace {

using canopy::EventBus;
using canopy::ProgressionKey;
using canopy::TriggerDialogComponent;

// Counts the triggers that passed the handlers.
class CountingTrigger : public TriggerDialogComponent {
public:
    int triggers = 0;
    // Event handlers reach the dialog through this virtual call. It counts before the base class
    // acts, so a repeat is counted even when the dialog is already queued and the queue ignores
    // it.
    void Trigger() override {
        ++triggers;
        TriggerDialogComponent::Trigger();
    }
};

class DialogTriggerTest : public ::testing::Test, protected dialogs_test::DialogsFixture {
protected:
    // One term with a single line serves all dialogs here. A dialog with lines waits in the queue
    // instead of completing on its trigger, so its completion key is not set halfway through a
    // test.
    DialogTriggerTest() : DialogsFixture(nlohmann::json{{"Dialogs/Line", "[coco]Hi"}}) {
        MakeWorld();
        // The job and tree types are made up for these tests, while wood and stone come from the
        // fixture's content. Two job types are needed to show that a dialog ignores the wrong one.
        job = Asset<canopy::JobType>("Jobs/Clear", {{"$type", "JobType"}, {"guid", "dddddddd-0000-4000-8000-000000000001"}});
        otherJob = Asset<canopy::JobType>("Jobs/Plant", {{"$type", "JobType"}, {"guid", "dddddddd-0000-4000-8000-000000000002"}});
        tree = Asset<canopy::TreeType>("Entities/Trees/Pioneer", {{"$type", "TreeType"}, {"guid", "dddddddd-0000-4000-8000-000000000003"}});
        wood = Find<canopy::ItemType>(WOOD);
        stone = Find<canopy::ItemType>(STONE);
    }

    // Builds a dialog, lets configure set its fields and the starting state of the world, and then
    // runs a frame before the event under test is fired. Keys or water set in configure are
    // therefore conditions, not the event.
    CountingTrigger* Make(const std::function<void(TriggerDialogComponent&)>& configure) {
        auto* dialog = Object("Dialog" + std::to_string(++made))->AddComponent<CountingTrigger>();
        dialog->dialogKey = "Dialogs/Line";
        // The guid doubles as the completion key, so each dialog needs its own; with a shared one,
        // completing one dialog would silence the others.
        dialog->guid = "dialog-" + std::to_string(made);
        configure(*dialog);
        Frames(1);
        return dialog;
    }

    // Watches the water can (capacity 10), holding the amount.
    void WatchWater(TriggerDialogComponent& dialog, int amount) {
        dialog.inventoryFullTrigger = true;
        dialog.inventoryFullTypeTrigger = canopy::Inventory::InventoryType::Water;
        const canopy::ItemType* water = Find<canopy::ItemType>(WATER);
        // Empties the can first, so the amount is exact whatever an earlier case left in it.
        world->Inventory.Remove(water, world->Inventory.GetAmount(water), canopy::ItemSource::Clear);
        world->Inventory.Add(water, amount, canopy::ItemSource::Rain);
    }
    // Adds a single unit, which takes a can of 7 to 8 and one of 6 to 7. The first triggers and
    // the second does not, so "full" already begins below the capacity of 10.
    void AddWater() { world->Inventory.Add(Find<canopy::ItemType>(WATER), 1, canopy::ItemSource::Rain); }

    void SetKey(const std::string& guid) { world->Progression.SetKey(ProgressionKey(guid)); }

    const canopy::JobType* job = nullptr;
    const canopy::JobType* otherJob = nullptr;
    const canopy::TreeType* tree = nullptr;
    const canopy::ItemType* wood = nullptr;
    const canopy::ItemType* stone = nullptr;
    // Numbers the dialogs within one test, for unique names and guids.
    int made = 0;
};

// One row of a table: configure prepares dialog and world, fire sends the event, and triggers is
// the exact number of Trigger() calls expected.
struct TriggerCase {
    const char* name;
    std::function<void(TriggerDialogComponent&)> configure;
    std::function<void()> fire;
    int triggers;
};

TEST_F(DialogTriggerTest, EachSignalTriggersTheDialogsThatWatchIt) {
    // The signals pass plain pointers to these locals, so they are declared ahead of the table and
    // live until every case has run.
    canopy::Job clearing(job);
    canopy::TreeEntity planted(tree, {0, 0});
    canopy::Order order{std::weak_ptr<canopy::Entity>()};
    // The AnimalLure source is what makes this an animal order. Its item is wood, so the same
    // order also serves the case that watches for an order with that item.
    order.Items.push_back(std::make_shared<canopy::OrderItem>(wood, 1, canopy::ItemSource::AnimalLure));
    const auto none = [](TriggerDialogComponent&) {};
    const std::vector<TriggerCase> cases = {
        {"game initialized", [](auto& d) { d.gameInitializedTrigger = true; }, [] { EventBus::GameInitializedSignal.Dispatch(); }, 1},
        {"game initialized, unwatched", none, [] { EventBus::GameInitializedSignal.Dispatch(); }, 0},
        {"job started", [&](auto& d) { d.jobStartedTrigger = job; }, [&] { EventBus::JobStartedSignal.Dispatch(&clearing); }, 1},
        {"job of another type started", [&](auto& d) { d.jobStartedTrigger = otherJob; }, [&] { EventBus::JobStartedSignal.Dispatch(&clearing); }, 0},
        {"job completed", [&](auto& d) { d.jobCompletedTrigger = job; }, [&] { EventBus::JobCompletedSignal.Dispatch(&clearing); }, 1},
        {"tree planted", [&](auto& d) { d.treeTypePlantedTrigger = tree; }, [&] { EventBus::TreePlantedSignal.Dispatch(&planted); }, 1},
        {"item queued at a converter", [&](auto& d) { d.itemQueuedAtResourceConverterTrigger = wood; },
         [&] { EventBus::ItemQueuedInResourceConverterSignal.Dispatch(nullptr, wood); }, 1},
        {"other item queued", [&](auto& d) { d.itemQueuedAtResourceConverterTrigger = wood; },
         [&] { EventBus::ItemQueuedInResourceConverterSignal.Dispatch(nullptr, stone); }, 0},
        {"item collected from a converter", [&](auto& d) { d.itemCollectedFromResourceConverterTrigger = stone; },
         [&] { EventBus::ItemCollectedFromResourceConverterSignal.Dispatch(nullptr, stone); }, 1},
        {"order with the item completed", [&](auto& d) { d.orderCompletedWithItemTrigger = wood; },
         [&] { EventBus::OrderCompletedSignal.Dispatch(&order); }, 1},
        {"animal order completed", [](auto& d) { d.animalOrderSpawnedTrigger = true; },
         [&] { EventBus::OrderCompletedSignal.Dispatch(&order); }, 1},
        {"animal order created", [](auto& d) { d.animalOrderSpawnedTrigger = true; },
         [&] { world->OrderManager.OrderCreatedSignal.Dispatch(&order); }, 1},
        {"animal collected", [](auto& d) { d.animalCollectedTrigger = true; }, [] { EventBus::AnimalCollectedSignal.Dispatch(nullptr); }, 1},
        {"eco point done", [](auto& d) { d.ecopointDoneTrigger = true; }, [] { EventBus::EcoPointCompletedSignal.Dispatch(nullptr); }, 1},
        {"decoration placed", [](auto& d) { d.decorationPlacedTrigger = true; }, [] { EventBus::DecorationPlacedSignal.Dispatch(nullptr); }, 1},
        {"item obtained", [&](auto& d) { d.itemTypeObtainedTrigger = wood; },
         [&] { world->Inventory.Add(wood, 1, canopy::ItemSource::Clear); }, 1},
        {"water can reaches 8 of 10", [&](auto& d) { WatchWater(d, 7); }, [&] { AddWater(); }, 1},
        {"water can reaches 7 of 10", [&](auto& d) { WatchWater(d, 6); }, [&] { AddWater(); }, 0},
        {"level reached", [](auto& d) { d.experienceLevelTrigger = 5; },
         [&] {
             // The level is set before the signal, which carries no value; the handler has to read
             // it from the world. A dialog watching level 5 triggers at exactly 5.
             world->ExperienceLevel = 5;
             EventBus::LeveledUpSignal.Dispatch();
         }, 1},
        {"level passed", [](auto& d) { d.experienceLevelTrigger = 5; },
         [&] {
             // Level 6 is already beyond the watched 5, and a level-up signal does not make up for
             // a level that was passed.
             world->ExperienceLevel = 6;
             EventBus::LeveledUpSignal.Dispatch();
         }, 0},
        {"the watched key set", [](auto& d) { d.progressionKeyTrigger = ProgressionKey("k1"); }, [&] { SetKey("k1"); }, 1},
        {"the watched key removed",
         [&](auto& d) {
             d.progressionKeyTrigger = ProgressionKey("k2");
             // The key is already held when the case fires, so the only event is its removal, and
             // that must not count as setting it.
             SetKey("k2");
         },
         [&] { world->Progression.RemoveKey(ProgressionKey("k2")); }, 0},
        {"three held keys of the list, once each",
         [&](auto& d) {
             // The two listed keys are held beforehand and the single watched key arrives last.
             // Setting k5 then triggers once for each of the three held keys, k3, k4 and k5, so
             // the count is 3 and not 1.
             d.additionalProgressionKeysTrigger = {ProgressionKey("k3"), ProgressionKey("k4")};
             d.progressionKeyTrigger = ProgressionKey("k5");
             SetKey("k3");
             SetKey("k4");
         },
         [&] { SetKey("k5"); }, 3},
        {"the second of four keys reaches a threshold of two",
         [&](auto& d) {
             d.multiplePossibleProgressionKeysTrigger = {ProgressionKey("m1"), ProgressionKey("m2"), ProgressionKey("m3"),
                                                         ProgressionKey("m4")};
             // With m1 held beforehand the count stands at 1; setting m2 brings it to the required
             // 2 and triggers once, though m3 and m4 are still missing.
             d.minimumAmountPossibleProgressionKeys = 2;
             SetKey("m1");
         },
         [&] { SetKey("m2"); }, 1},
        {"a key outside the list",
         [&](auto& d) {
             d.multiplePossibleProgressionKeysTrigger = {ProgressionKey("n1"), ProgressionKey("n2")};
             d.minimumAmountPossibleProgressionKeys = 1;
             // The threshold of one is already met by n1. Setting n9 must still do nothing,
             // because only a change to a key in the list leads to the check.
             SetKey("n1");
         },
         [&] { SetKey("n9"); }, 0},
    };
    // All cases share one world, and keys, items and level carry over from one to the next. The
    // keys therefore have different names in each case; a new case should not reuse one.
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        CountingTrigger* dialog = Make(c.configure);
        c.fire();
        EXPECT_EQ(dialog->triggers, c.triggers);
        // The flag has to agree with the count, so a held-back event must not leave the dialog
        // marked as triggered.
        EXPECT_EQ(dialog->IsTriggered, c.triggers > 0);
        // The signals are shared by the whole game. The dialog is removed and a frame run before
        // the next case, so it no longer takes part when that case fires.
        engine::SceneObject::Destroy(&dialog->GetSceneObject());
        Frames(1);
    }
}

TEST_F(DialogTriggerTest, RequirementsHoldTriggersBack) {
    // The event for every case in this test. The job only has to live for the length of the
    // dispatch.
    const auto started = [&] {
        canopy::Job clearing(job);
        EventBus::JobStartedSignal.Dispatch(&clearing);
    };
    // Stands for the dialog that others wait for. It watches nothing, so it does not complete by
    // itself, and it stays alive for the whole table because two cases point to it.
    CountingTrigger* required = Make([](auto&) {});
    const std::vector<TriggerCase> cases = {
        {"a disallowed key is held",
         [&](auto& d) {
             d.disallowedProgressionKeys = {ProgressionKey("no")};
             SetKey("no");
         }, started, 0},
        {"below the level", [](auto& d) { d.experienceLevelTrigger = 5; }, started, 0},
        {"at the level",
         [&](auto& d) {
             // Combined with another trigger, the level acts as a condition: the job's start is
             // ignored at level 1 and let through at level 5.
             d.experienceLevelTrigger = 5;
             world->ExperienceLevel = 5;
         }, started, 1},
        {"another dialog not completed", [&](auto& d) { d.dialogCompletedRequirement = required; }, started, 0},
        {"another dialog completed",
         [&](auto& d) {
             d.dialogCompletedRequirement = required;
             // Setting the guid as a key is all that completion means to the requirement, so the
             // other dialog need not be played. The key stays set, so the case that expects it
             // missing has to come before this one.
             SetKey(required->guid);
         }, started, 1},
        {"more free fertile tiles than there are", [](auto& d) { d.minFertilePlantableSpotRequirement = 100; }, started, 0},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One case raises the level to 5, so it is put back before each configure runs.
        world->ExperienceLevel = 1;
        CountingTrigger* dialog = Make([&](auto& d) {
            // Every dialog watches the job that fire starts and would trigger once without a
            // requirement, so a count of 0 can be put down to the condition under test.
            d.jobStartedTrigger = job;
            c.configure(d);
        });
        c.fire();
        EXPECT_EQ(dialog->triggers, c.triggers);
        engine::SceneObject::Destroy(&dialog->GetSceneObject());
        Frames(1);
    }
}

TEST_F(DialogTriggerTest, ACompletedDialogStaysQuietUnlessItAlwaysTriggers) {
    CountingTrigger* once = Make([](auto& d) { d.gameInitializedTrigger = true; });
    // Differs from the first dialog only in alwaysTrigger, so any difference in the outcome comes
    // from that flag.
    CountingTrigger* always = Make([](auto& d) {
        d.gameInitializedTrigger = true;
        d.alwaysTrigger = true;
    });
    EventBus::GameInitializedSignal.Dispatch();
    EXPECT_TRUE(once->IsTriggered);
    EXPECT_EQ(canopy::DialogState::Queue().size(), 2u);
    // Completes both directly, without playing them. This sets their keys but leaves them in the
    // queue, which is why the queue is reset below.
    once->OnDialogCompleted();
    always->OnDialogCompleted();
    EXPECT_TRUE(world->Progression.HasKey(once->CompletionKey())) << "the completion key is the guid";

    // The next start: a new run forgets what was triggered, the world keeps the keys.
    once->IsTriggered = always->IsTriggered = false;
    // Empties the queue as a new run would. With that and the cleared flags, only the key in the
    // world can still hold the first dialog back.
    canopy::DialogState::ResetForRestart();
    // The same event again: the first dialog finds its completion key and stays out of the queue,
    // while the other ignores its own key and is queued once more.
    EventBus::GameInitializedSignal.Dispatch();
    EXPECT_FALSE(once->IsTriggered);
    EXPECT_TRUE(always->IsTriggered);
    EXPECT_EQ(canopy::DialogState::Queue(), (std::vector<canopy::DialogComponent*>{always}));
}

}  // namespace
