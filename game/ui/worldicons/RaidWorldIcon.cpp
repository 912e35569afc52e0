/*
 * Drives the icon of a raid, which has no changing state of its own: setup puts its two looks into
 * a fixed state, names it after the raid's object and places it. After that the late update keeps
 * it on the raid's icon target, and the mask decides whether it shows.
 */
#include "game/ui/worldicons/RaidWorldIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/raids/RaidView.h"

namespace canopy {

void RaidWorldIcon::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<RaidView*>::ReadFields(fields, context);
    int kind = static_cast<int>(worldIconType);
    context.Read(fields, "worldIconType", kind);
    worldIconType = static_cast<WorldIconType>(kind);
}

void RaidWorldIcon::OnSetup(RaidView* const& view) {
    engine::SceneObject& root = GetSceneObject();
    // Both looks are set at each setup, whatever the template left active; either node may be
    // absent.
    if (engine::SceneObject* with = root.FindByPath("WithIcon")) with->SetActive(false);
    if (engine::SceneObject* without = root.FindByPath("WithoutIcon")) without->SetActive(true);
    // The name comes from the argument but the position from Data, so both have to refer to the
    // same view here.
    WorldPointPlacement::NameAfterTarget(root, "RaidIcon", view ? &view->GetSceneObject() : nullptr);
    WorldPointPlacement::Place(root, GetTargetPosition());
}

// Asks the view for its target at each call; with no view or no target the result is the world
// origin.
engine::Vector3 RaidWorldIcon::GetTargetPosition() const {
    const engine::SceneObject* target = Data ? Data->WorldIconTarget() : nullptr;
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

void RaidWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    GetSceneObject().SetActive(Intersects(visibleIconTypes, worldIconType));
}

void RaidWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition()); }

}  // namespace canopy
