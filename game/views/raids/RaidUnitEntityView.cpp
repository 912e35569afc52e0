/*
 * Ties a clickable opponent view to its raid unit. LinkModel stores the unit and listens for its
 * beaten signal, which ends in Hide; SetLocked toggles the hidden parts, and OnClicked passes a
 * click on only while the raid can take it. The unit and its connection are set and dropped
 * together.
 */
#include "game/views/raids/RaidUnitEntityView.h"

#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

bool RaidUnitEntityView::IsLocked() const {
    if (JobEntityView::IsLocked()) return true;
    // Without a linked unit or a node, the base class alone decides.
    const canopy::RaidNode* node = unit ? unit->RaidNode() : nullptr;
    return node && node->IsLocked();
}

void RaidUnitEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    // Drops the connection to the former unit first, so its defeat can't hide a view that now
    // shows another.
    StopFollowingUnit();
    JobEntityView::LinkModel(entity);
    // Null when the entity is of another kind; the view then stays without a unit.
    unit = std::dynamic_pointer_cast<canopy::RaidUnitEntity>(entity);
    if (!unit) return;
    beaten = unit->BeatenSignal.Connect(this, &RaidUnitEntityView::OnBeaten);
    // A unit beaten before the link is hidden here, without waiting for the signal.
    if (unit->IsBeaten) Hide(true);
}

void RaidUnitEntityView::SetLocked(bool locked) {
    for (const auto& object : hiddenUntilUnlocked)
        if (engine::SceneObject* hidden = object.Get()) hidden->SetActive(!locked);
    // Unlocking may have just switched parts of a beaten unit back on, so it is hidden again.
    if (unit && unit->IsBeaten) Hide(true);
}

void RaidUnitEntityView::Hide(bool instant) {
    std::vector<SpawnAnimationComponent*> animations;
    GetSceneObject().GetComponentsInChildren(animations, true);
    for (SpawnAnimationComponent* animation : animations)
        instant ? animation->CompleteDespawnAnimation() : animation->PlayDespawnAnimation();
    if (!disableSceneObjectOnBeaten) return;
    // Switches off the direct children; the view's own object keeps its state.
    for (const auto& child : GetSceneObject().Children()) child->SetActive(false);
}

void RaidUnitEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    JobEntityView::ReadFields(fields, context);
    std::string typeGuid;
    context.ReadGuid(fields, "raidUnitEntityType", typeGuid);
    raidUnitEntityType = engine::Runtime::Current().Assets().FindByGuid<canopy::RaidUnitEntityType>(typeGuid);
    // An unknown guid is reported and leaves the type null.
    if (!raidUnitEntityType) context.Error("raidUnitEntityType", "no raid unit type with guid '" + typeGuid + "'");
    context.Read(fields, "disableSceneObjectOnBeaten", disableSceneObjectOnBeaten);
    context.ReferenceList(fields, "hiddenUntilUnlocked", hiddenUntilUnlocked);
}

void RaidUnitEntityView::Awake() {
    JobEntityView::Awake();
    SetLocked(true);
}

void RaidUnitEntityView::OnDestroy() {
    StopFollowingUnit();
    JobEntityView::OnDestroy();
}

void RaidUnitEntityView::OnClicked() {
    JobEntityView::OnClicked();
    const canopy::RaidNode* node = unit ? unit->RaidNode() : nullptr;
    if (!node || node->IsLocked()) return;
    const canopy::Raid* raid = node->Raid();
    // A failed raid stops the click here; a node without a raid lets it through.
    if (raid && raid->HasFailed()) return;
    EventBus::RaidEntityClicked.Dispatch(this);
}

void RaidUnitEntityView::OnBeaten() { Hide(false); }

void RaidUnitEntityView::StopFollowingUnit() {
    beaten.Reset();
    unit = nullptr;
}

}  // namespace canopy
