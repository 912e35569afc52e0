/*
 * Keeps the list of entities behind one job button and derives its count and check mark from it.
 * The bar adds entities through AddGroupedJobEntity, and Refresh then removes those that no longer
 * wait.
 */
#include "game/ui/utilitybar/UtilityBarWidgetJobItem.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/economy/Inventory.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Only names the scene object; a group other than EcoPoints reads as "None".
const char* GroupName(const JobEntity* entity) {
    const JobType* job = entity ? entity->AvailableJob() : nullptr;
    return job && job->UtilityBarGroup == JobType::UtilityBarGroups::EcoPoints ? "EcoPoints" : "None";
}

}  // namespace

void UtilityBarWidgetJobItem::OnSetup(JobEntity* const& entity) {
    engine::SceneObject& root = GetSceneObject();
    root.SetName(std::string("Jobs_") + GroupName(entity));
    const JobType* job = entity ? entity->AvailableJob() : nullptr;
    if (job && !job->InspectOverrideIcon.empty()) ItemIconStyle::ShowGlyphOn(root.FindByPath("Button/Icon"), job->InspectOverrideIcon);
    if (const std::shared_ptr<World>& world = World::Instance()) ShowMarks(world->Inventory);
    AddGroupedJobEntity(entity);
}

// The bar offers every qualifying entity each frame, so the search keeps the list free of
// duplicates and its order stable.
void UtilityBarWidgetJobItem::AddGroupedJobEntity(JobEntity* entity) {
    if (entity && std::find(entities.begin(), entities.end(), entity) == entities.end()) entities.push_back(entity);
}

void UtilityBarWidgetJobItem::Refresh(const std::unordered_set<const JobEntity*>& live, const Inventory& inventory) {
    // The live test comes first because Data may point to an entity that is gone. CurrentJob is
    // read only once the entity is known to exist.
    if (!live.contains(Data) || Data->CurrentJob) {
        Dispose();
        return;
    }
    std::erase_if(entities, [&](const JobEntity* entity) { return !live.contains(entity) || entity->CurrentJob; });
    ShowMarks(inventory);
}

void UtilityBarWidgetJobItem::ShowMarks(const Inventory& inventory) {
    engine::SceneObject& root = GetSceneObject();
    ShowNode(root, "Button/Amount", entities.size() > 1);
    // The count is written even while hidden: one entity leaves the text "1" out of sight, and a
    // second turns it into a visible "2".
    if (engine::SceneObject* amount = root.FindByPath("Button/Amount"))
        if (auto* text = amount->GetComponentInChildren<engine::Text>(true)) text->SetText(std::to_string(entities.size()));
    const JobType* job = Data ? Data->AvailableJob() : nullptr;
    // Both the job type's flag and the full requirements in the inventory are needed; without an
    // available job the mark is hidden.
    ShowNode(root, "Button/Checkmark",
             job && job->ShowCheckmarkWhenEnoughResources && inventory.Contains(job->Requirements()));
}

std::string UtilityBarWidgetJobItem::AmountText() const {
    const engine::SceneObject* amount = GetSceneObject().FindByPath("Button/Amount");
    const engine::Text* text = amount ? amount->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
