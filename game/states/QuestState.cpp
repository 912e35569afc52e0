/*
 * Shows the quest log and turns a tapped requirement into the next state. RouteRequirement only
 * decides on a destination, and OnRequirementClicked then enters the finder or the location state
 * with it. Camera dragging is off from activation to deactivation. The world's quest list is
 * touched at both ends: opening clears the new marks, leaving disposes the collected quests.
 */
#include "game/states/QuestState.h"

#include <vector>

#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/Quest.h"
#include "game/economy/ItemType.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/ItemProducerSearch.h"
#include "game/states/QuestRequirementLocationState.h"
#include "game/ui/quests/QuestScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

// The fruit of the first tree type that the grow job grows up.
const ItemType* FruitOfTreeGrownBy(const JobType* job) {
    // The first matching type decides: if it has no fruit job, the search ends with null and later
    // types are not tried.
    for (const TreeType* type : TreeType::All())
        if (type && type->GrowJobType == job)
            return type->GrowFruitJobType ? type->GrowFruitJobType->ItemToGrow : nullptr;
    return nullptr;
}

}  // namespace

QuestState::Destination QuestState::RouteRequirement(const QuestRequirement& requirement) {
    // The flag is set apart from the item, so a requirement whose item type is null still goes to
    // the finder.
    if (const auto* items = dynamic_cast<const ItemQuestRequirement*>(&requirement)) return {items->ItemType, nullptr, true};
    if (const auto* job = dynamic_cast<const CompleteJobQuestRequirement*>(&requirement);
        job && dynamic_cast<const GrowJobType*>(job->JobType)) {
        if (const ItemType* fruit = FruitOfTreeGrownBy(job->JobType)) return {fruit, nullptr, true};
        // A tree without fruit (the pioneer) is shown where it can be planted.
        const auto& world = World::Instance();
        // Also reached when no tree type uses the grow job; without a world the place stays null.
        return {nullptr, world ? ItemProducerSearch::FirstHole(*world) : nullptr, false};
    }
    // Jobs other than grow jobs end up here too and are shown at their requirement's entity.
    return {nullptr, requirement.GetRequirementEntity(), false};
}

void QuestState::DropCollectedQuests(World& world) {
    // Gathered first because Dispose takes a quest off the list being walked, which would upset
    // the loop. The shared pointers also keep each quest alive through its own disposal.
    std::vector<std::shared_ptr<Quest>> collected;
    for (const auto& quest : world.Quests)
        if (quest && quest->IsRewardCollected) collected.push_back(quest);
    for (const auto& quest : collected) quest->Dispose(world);
}

void QuestState::OnActivate() {
    if (QuestScreen* screen = QuestScreen::Instance()) {
        screen->Show();
        screenSignals += screen->QuestRequirementClickedSignal.Connect(this, &QuestState::OnRequirementClicked);
        screenSignals += screen->CloseSignal.Connect(this, &QuestState::OnClose);
    }
    SetDragging(false);
    if (const auto& world = World::Instance())
        for (const auto& quest : world->Quests)
            if (quest) quest->IsNew = false;
}

void QuestState::OnActiveUpdate() {
    if (QuestScreen* screen = QuestScreen::Existing()) screen->Refresh();
}

void QuestState::OnDeactivate() {
    if (QuestScreen* screen = QuestScreen::Existing()) screen->Hide();
    screenSignals.Reset();
    SetDragging(true);
    // Runs on every way out, so following a requirement drops the collected quests just as closing
    // the log does.
    if (const auto& world = World::Instance()) DropCollectedQuests(*world);
}

void QuestState::OnRequirementClicked(QuestRequirement* requirement) {
    AbstractFSM* machine = GetFSM();
    if (!requirement || !machine) return;
    const Destination destination = RouteRequirement(*requirement);
    if (destination.findsItem)
        machine->GotoState<FindItemProducerState>(destination.item);
    else
        machine->GotoState<QuestRequirementLocationState>(destination.place);
}

void QuestState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
