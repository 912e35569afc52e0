/*
 * Starts and completes jobs, answers taps on trees and moves the game on to whatever state is
 * waiting. A start checks the requirements, then the character, and takes the items only once the
 * job is assigned, so a refused start costs nothing. A tap on a tree with a job completes it and
 * runs the pending steps, or opens the job's progress; without a job it harvests water. The
 * pending steps are tried in list order until one of them reports that it took over.
 */
#include "game/states/StateHelper.h"

#include <memory>

#include "game/core/AssetReferences.h"
#include "game/creatures/CharacterView.h"
#include "game/dialogs/DialogState.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/services/Analytics.h"
#include "game/services/CloudSave.h"
#include "game/services/DebugOptions.h"
#include "game/services/Localization.h"
#include "game/states/DefaultState.h"
#include "game/states/EcoState.h"
#include "game/states/GameFSM.h"
#include "game/states/HardCurrencyRestore.h"
#include "game/states/JobProgressState.h"
#include "game/states/LevelUpState.h"
#include "game/states/QuestUnlockedState.h"
#include "game/states/RaidCompleteState.h"
#include "game/states/RaidNodeCompleteState.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/views/EcoPointView.h"
#include "game/views/TreeEntityView.h"
#include "game/world/Character.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Dereferences without a check, so callers must have made sure that World::Exists().
World& TheWorld() { return *World::Instance(); }

void SpawnLabel(const std::string& term, const engine::Vector3& position) {
    if (LabelScreen* labels = LabelScreen::Instance()) labels->SpawnLabel(Localization::GetTranslation(term), position, true);
}

template <class T> void Enter() {
    if (GameFSM* fsm = GameFSM::Instance()) fsm->GotoState<T>();
}

// The first raid's running node whose opponents are all beaten.
RaidNode* FirstBeatenRaidNode(const World& world) {
    // A raid with no active node, or with one not yet beaten, is passed over, so a later raid can
    // still match.
    for (const auto& raid : world.Raids)
        if (RaidNode* active = raid->ActiveNode(); active && active->AreAllUnitsBeaten()) return active;
    return nullptr;
}

Raid* FirstRaidWithPendingReward(const World& world) {
    for (const auto& raid : world.Raids)
        if (raid->HasPendingReward) return raid.get();
    return nullptr;
}

// An entry without an item type counts as unavailable; an empty list counts as available.
bool AllAvailable(const std::vector<ItemReward>& items) {
    for (const ItemReward& item : items)
        if (!item.GetItemType() || !item.GetItemType()->IsAvailable()) return false;
    return true;
}

// The missing requirements: offered for hard currency when they may be
// bought, else refused with a label. Both end the start.
void RefuseMissing(JobEntity& jobEntity, const JobType& jobType) {
    const engine::Vector3 position = jobEntity.WorldPosition();
    const std::vector<ItemReward> missing = MonetizationHelper::GetMissingResources(jobType.Requirements());
    // The popup's callbacks may run after this function has returned, so they capture the type's
    // pointer and their own copy of the missing items. A reference to a local would dangle by
    // then.
    const JobType* type = &jobType;
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    // One unavailable item among several missing ones is enough to rule out the offer and fall
    // through to the label. On the offer's path the reporting is left to the callbacks, hence the
    // early return; neither callback starts the job.
    if (popup && AllAvailable(missing) && jobType.AllowBuyMissingResources) {
        popup->Offer(
            "job start:" + jobType.Name(),
            Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/JobStart"), missing,
            [type, missing] { Analytics::Service().DispatchStartJobMissingResourcesBought(type, missing); },
            [type, missing] { Analytics::Service().DispatchJobNotStartedInsufficientResources(type, missing); });
        return;
    }
    SpawnLabel("UI/Label/NotEnoughResources", position);
    Analytics::Service().DispatchJobNotStartedInsufficientResources(type, missing);
}

// Null for a job that needs no character, and also when the world has none of that type. Of
// several characters with the same type only the first is looked at.
Character* FirstCharacterOf(const CharacterType* type) {
    if (!type) return nullptr;
    for (const auto& character : TheWorld().Characters())
        if (character->Type == type) return character.get();
    return nullptr;
}

bool Holds(const ProgressionKey& key) { return !key.IsEmpty() && TheWorld().Progression.HasKey(key); }

}  // namespace

// Without an available job nothing happens, and onSuccess is not called.
void StateHelper::TryStartJobOnEntity(JobEntity& jobEntity, const Action& onSuccess) {
    if (const JobType* available = jobEntity.AvailableJob()) TryStartJobOnEntity(jobEntity, *available, onSuccess);
}

void StateHelper::TryStartJobOnEntity(JobEntity& jobEntity, const JobType& jobType, const Action& onSuccess) {
    if (!World::Exists()) return;
    World& world = TheWorld();
    if (!world.Inventory.Contains(jobType.Requirements()) && !DebugOptions::FreeJobs()) {
        RefuseMissing(jobEntity, jobType);
        return;
    }
    // Comes before the inventory is touched: when the character is busy it returns false and the
    // items stay. On true the job is already assigned, so the payment below must follow.
    if (!StartWhenCharacterFree(jobEntity, jobType)) return;
    const std::vector<ItemReward> requirements = jobType.Requirements();
    if (UIEffectsScreen* effects = UIEffectsScreen::Instance())
        effects->PlayDropItemEffect(requirements, jobEntity.WorldPosition());
    world.Inventory.Remove(requirements, jobType.Source);
    Analytics::Service().DispatchJobStarted(&jobType);
    if (onSuccess) onSuccess();
}

// False when the character is busy (the refusal is shown); a finished job
// that may finish by itself is completed first to free its character.
bool StateHelper::StartWhenCharacterFree(JobEntity& jobEntity, const JobType& jobType) {
    Character* character = FirstCharacterOf(jobType.Character());
    if (character && character->IsOccupied()) {
        // The copied pointer keeps the job alive through Complete, even if the character lets go
        // of it meanwhile.
        const std::shared_ptr<Job> busy = character->Job;
        // All four conditions must hold. A finished job whose type may auto-finish is still
        // refused while the rain key is not held, and so is one that has no entity to complete it
        // on.
        const bool autoFinish = Holds(AssetReferences::Instance()->RainUnlockedKey) && busy->Type->CanAutoFinish &&
                                busy->IsDone && busy->GetJobEntity();
        if (autoFinish) {
            busy->Complete(*busy->GetJobEntity());
        } else {
            // The label and the camera go to the busy character, or to the job's entity when no
            // view of the character is found.
            const CharacterView* view = CharacterView::FindView(jobType.Character(), true);
            const engine::Vector3 position = view ? view->GetSceneObject().WorldPosition() : jobEntity.WorldPosition();
            SpawnLabel("UI/Label/CharacterAlreadyBusy", position);
            Enter<DefaultState>();
            if (CameraView* camera = CameraView::Instance()) camera->TweenTo(position, 0.8f);
            return false;
        }
    }
    jobEntity.AssignJob(jobType.CreateJob(&jobEntity, character ? character->Type : nullptr));
    return true;
}

// The result tells whether the job was done, not whether it was completed: false only for a job
// still running. With a full inventory the label is shown, the job stays on its entity and the
// result is still true, so HandleTreeClicked does not open the progress state for it.
bool StateHelper::CompleteJobIfPossible(Job& job) {
    if (!job.IsDone) return false;
    JobEntity* entity = job.GetJobEntity();
    if (!entity) return true;
    // A job type with a character is completed even when its rewards cannot be collected; the
    // inventory refusal applies only to types without one.
    if (job.Type->CreateRewards().IsCollectable() || job.Type->Character()) {
        // Read before CompleteJob, after which the job itself may be gone; the report needs only
        // the type.
        const JobType* type = job.Type;
        entity->CompleteJob();
        Analytics::Service().DispatchJobCompleted(type);
    } else {
        SpawnLabel("UI/Label/InventoryFull", entity->WorldPosition());
        Analytics::Service().DispatchInventoryFull(job.Type->Source);
    }
    return true;
}

// Returns true when the tap was used up, which includes the refusal for a full water can. False
// means there was nothing to do: no tree, no world, or neither a job nor water on the tree.
bool StateHelper::HandleTreeClicked(TreeEntityView& view) {
    TreeEntity* tree = view.Tree();
    if (!tree || !World::Exists()) return false;
    // Holding a shared pointer keeps the job valid while CompleteJobIfPossible works on a
    // reference to it, even if the tree drops it on completion.
    if (const std::shared_ptr<Job> job = tree->CurrentJob) {
        if (CompleteJobIfPossible(*job))
            SwitchToPendingStatesIfNeeded();
        else if (GameFSM* fsm = GameFSM::Instance())
            fsm->GotoState<JobProgressState>(static_cast<JobEntityView*>(&view));
        return true;
    }
    if (tree->Water <= 0) return false;
    const Inventory& inventory = TheWorld().Inventory;
    // Any free space is enough: at 9 of 10 the water is harvested, at 10 of 10 the label appears.
    if (inventory.GetSpaceOccupied(Inventory::InventoryType::Water) < inventory.GetMaxSize(Inventory::InventoryType::Water)) {
        tree->HarvestWater();
    } else {
        SpawnLabel("UI/Label/WaterCanFull", view.GetSceneObject().WorldPosition());
        Analytics::Service().DispatchInventoryFull(ItemSource::Rain);
    }
    return true;
}

// The order is the priority. With an eco point and a level increase both waiting, EcoState is
// entered and the level-up stays pending until a later call finds nothing ahead of it. A step
// returns true when its condition holds, even if there is no GameFSM to switch. The steps read the
// world unchecked, so it must exist when they run.
std::vector<StateHelper::PendingStep> StateHelper::PendingSteps() {
    return {
        {"EcoState",
         [] {
             EcoPointView* pending = EcoPointView::FirstPending();
             if (!pending) return false;
             if (GameFSM* fsm = GameFSM::Instance()) fsm->GotoState<EcoState>(pending);
             return true;
         }},
        {"DialogState",
         [] {
             if (!DialogState::HasQueuedDialogs()) return false;
             Enter<DialogState>();
             return true;
         }},
        {"RaidNodeCompleteState",
         [] {
             RaidNode* beaten = FirstBeatenRaidNode(TheWorld());
             if (!beaten) return false;
             if (GameFSM* fsm = GameFSM::Instance()) fsm->GotoState<RaidNodeCompleteState>(beaten);
             return true;
         }},
        {"RaidCompleteState",
         [] {
             Raid* due = FirstRaidWithPendingReward(TheWorld());
             if (!due) return false;
             if (GameFSM* fsm = GameFSM::Instance()) fsm->GotoState<RaidCompleteState>(due);
             return true;
         }},
        {"QuestUnlockedState",
         [] {
             if (!QuestUnlockedState::FirstNewQuest(TheWorld())) return false;
             Enter<QuestUnlockedState>();
             return true;
         }},
        {"HardCurrencyRestore",
         [] {
             // Changes no state, so it returns false and lets the level-up step have its turn. It
             // is reached only when no step before it took over.
             RestoreBoughtHardCurrency();
             return false;
         }},
        {"LevelUpState",
         [] {
             if (TheWorld().PendingExperienceLevelIncrease <= 0) return false;
             Enter<LevelUpState>();
             return true;
         }},
    };
}

// Stops at the first step that returns true, so one call enters at most one state; what else is
// waiting needs another call.
void StateHelper::SwitchToPendingStatesIfNeeded() {
    if (!World::Exists()) return;
    for (const PendingStep& step : PendingSteps())
        if (step.run()) return;
}

void StateHelper::RestoreBoughtHardCurrency() { HardCurrencyRestore::Request(); }

}  // namespace canopy
