/*
 * Keeps a scenario's hidden parts and its unit views in one lock state. Awake collects the unit
 * views and locks everything; later calls to SetLocked pass the new state on to those same views.
 */
#include "game/views/raids/RaidScenarioView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/dialogs/DialogComponent.h"
#include "game/views/raids/RaidUnitEntityView.h"

namespace canopy {

void RaidScenarioView::SetLocked(bool locked) {
    // A handle whose object is gone yields null and is skipped.
    for (const auto& object : hiddenUntilUnlocked)
        if (engine::SceneObject* hidden = object.Get()) hidden->SetActive(!locked);
    for (RaidUnitEntityView* unit : raidEntityViews) unit->SetLocked(locked);
}

void RaidScenarioView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "Header", Header);
    context.Read(fields, "Info", Info);
    context.ReferenceComponent(fields, "startDialog", startDialog);
    context.ReferenceComponent(fields, "endDialog", endDialog);
    context.ReferenceComponent(fields, "failDialog", failDialog);
    context.ReferenceList(fields, "hiddenUntilUnlocked", hiddenUntilUnlocked);
}

void RaidScenarioView::Awake() {
    raidEntityViews.clear();
    // Collected before the lock, since SetLocked reaches only the views already in the list.
    GetSceneObject().GetComponentsInChildren(raidEntityViews);
    SetLocked(true);
}

}  // namespace canopy
