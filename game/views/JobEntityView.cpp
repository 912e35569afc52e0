/*
 * Polls the linked job entity and keeps two world icons in line with it: one for the running job
 * and one for a job that could start. OnUpdate runs both checks. Each check leaves an existing
 * icon alone, releases it when its condition ends, and tries again on a later update if none could
 * be made. A running job rules out the second icon. Taps on either one go to OnIconClicked, and
 * both are released on disposal and on destruction.
 */
#include "game/views/JobEntityView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/JobStatusWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

JobEntity* JobEntityView::GetJobEntity() const {
    // Asked several times a frame by every view: cast once per linked entity.
    Entity* entity = GetEntity();
    // The cache is keyed by the entity's address, so linking another entity triggers a new cast. A
    // null entity gives a null result.
    if (entity != castEntity) {
        castEntity = entity;
        castJobEntity = dynamic_cast<JobEntity*>(entity);
    }
    return castJobEntity;
}

engine::SceneObject* JobEntityView::JobTarget() const {
    engine::SceneObject* target = jobTarget.Get();
    // Without a main target the additional ones are not consulted at all.
    if (!target) return &GetSceneObject();
    if (const auto* entity = dynamic_cast<const StaticEntity*>(GetEntity())) {
        // With two additional targets, stage 0 gives -1 and keeps the main target, stage 1 gives
        // index 0, and stage 5 is capped to index 1, the last one.
        const int index = std::min(static_cast<int>(additionalJobTargets.size()), entity->StageIndex) - 1;
        if (index >= 0) {
            // An entry that resolves to nothing falls back to the main target.
            if (engine::SceneObject* additional = additionalJobTargets[static_cast<std::size_t>(index)].Get())
                return additional;
        }
    }
    return target;
}

engine::SceneObject* JobEntityView::CharacterJobTarget() const {
    if (engine::SceneObject* target = characterTarget.Get()) return target;
    return &GetSceneObject();
}

bool JobEntityView::ShowJobAvailableIcon() const {
    const JobEntity* entity = GetJobEntity();
    // A running job hides the icon even if another job would be available.
    if (!entity || entity->CurrentJob || !entity->HasJobAvailable()) return false;
    const JobType* available = entity->AvailableJob();
    return available && available->ShowJobAvailableIcon && IsOutOfFog && IsInteractable() && !IsLocked();
}

void JobEntityView::Awake() { boxCollider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>()); }

void JobEntityView::OnUpdate() {
    EntityView::OnUpdate();
    UpdateJobStatusIcon();
    UpdateJobAvailableIcon();
}

void JobEntityView::UpdateJobStatusIcon() {
    const JobEntity* entity = GetJobEntity();
    const Job* job = entity ? entity->CurrentJob.get() : nullptr;
    if (!job) return RemoveJobStatusIcon();
    // An icon already present stays, even if another job has followed the first between two
    // updates: it was created for the view, not for one job. Types that want neither a timer nor a
    // done icon get none.
    if (jobStatusWorldIcon.Get() || !job->Type || !(job->Type->ShowTimerIcon || job->Type->ShowJobDoneIcon)) return;
    WorldIconScreen* overlay = WorldIconScreen::Current();
    JobStatusWorldIcon* icon = overlay ? overlay->CreateJobStatusIcon(this) : nullptr;
    if (!icon) return;
    jobStatusWorldIcon = icon;
    jobStatusClick = icon->ButtonClick.Connect([this](JobEntityView* const&) { OnIconClicked(); });
}

void JobEntityView::UpdateJobAvailableIcon() {
    if (!ShowJobAvailableIcon()) return RemoveInspectIcon();
    if (inspectWorldIcon.Get()) return;
    // Neither pointer needs a check here, because ShowJobAvailableIcon returned true only after
    // testing both.
    const JobType* available = GetJobEntity()->AvailableJob();
    std::string sprite = available->InspectOverrideIcon;
    if (sprite.empty())
        if (const AssetReferences* references = AssetReferences::Instance()) sprite = references->InspectIcon;
    // Stays empty for a job without requirements.
    std::function<bool()> checkmark;
    if (!available->Requirements().empty())
        checkmark = [this] {
            // Looks up the job and the inventory on each call instead of capturing them, as both
            // can change while the icon is up.
            const JobEntity* entity = GetJobEntity();
            const JobType* type = entity ? entity->AvailableJob() : nullptr;
            const auto& world = World::Instance();
            return type && world && world->Inventory.Contains(type->Requirements());
        };
    // The sprite, target and bouncing flag are chosen at this moment; later updates return early
    // while the icon exists.
    const GenericWorldIcon::Icon record(sprite, JobTarget(), std::move(checkmark),
                                        BouncingWorldIcon || available->BouncingWorldIcon, WorldIconType::Generic);
    WorldIconScreen* overlay = WorldIconScreen::Current();
    GenericWorldIcon* icon = overlay ? overlay->CreateGenericIcon(record) : nullptr;
    if (!icon) return;
    inspectWorldIcon = icon;
    inspectClick = icon->ButtonClick.Connect([this](const GenericWorldIcon::Icon&) { OnIconClicked(); });
}

void JobEntityView::RemoveJobStatusIcon() { WorldIconScreen::ReleaseIcon(jobStatusWorldIcon, jobStatusClick); }

void JobEntityView::RemoveInspectIcon() { WorldIconScreen::ReleaseIcon(inspectWorldIcon, inspectClick); }

void JobEntityView::OnDisposed() {
    EntityView::OnDisposed();
    RemoveInspectIcon();
    RemoveJobStatusIcon();
}

void JobEntityView::OnDestroy() {
    // The icons point back at the view: they go with it.
    RemoveInspectIcon();
    RemoveJobStatusIcon();
    EntityView::OnDestroy();
}

void JobEntityView::OnClickerComponentClicked() {
    // A tap that AcceptsTap refuses ends here and never reaches the base class.
    if (AcceptsTap()) EntityView::OnClickerComponentClicked();
}

void JobEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    EntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "jobTarget", jobTarget);
    context.ReferenceObject(fields, "characterTarget", characterTarget);
    // The order matters to JobTarget: the first entry serves stage 1, the second stage 2.
    context.ReferenceList(fields, "additionalJobTargets", additionalJobTargets);
    context.Read(fields, "BouncingWorldIcon", BouncingWorldIcon);
}

}  // namespace canopy
