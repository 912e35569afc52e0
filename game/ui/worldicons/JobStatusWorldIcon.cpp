/*
 * Shows the state of a view's current job as either a running timer or a done picture, over the
 * job's target. OnSetup binds the child nodes, forgets the previous job and fills in the
 * character; after that Update polls the entity, so a job that starts, ends or is replaced needs
 * no event. The job is held weakly, which means the icon never keeps a finished job alive.
 */
#include "game/ui/worldicons/JobStatusWorldIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/worldicons/IconGlyph.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/JobEntityView.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"

namespace canopy {
namespace {

template <class T> T* ComponentAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return node ? node->GetComponent<T>() : nullptr;
}

// Without an overlay screen the mask is empty, so UpdateStatus shows neither look.
WorldIconType VisibleMask() {
    WorldIconScreen* screen = WorldIconScreen::Current();
    return screen ? screen->VisibleIcons : WorldIconType::None;
}

}  // namespace

void JobStatusWorldIcon::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButtonContainerItem<JobEntityView*>::ReadFields(fields, context);
    // The enum is read through an int that starts from the current value, and the result is cast
    // back without a range check, so combined flags are accepted too.
    int kind = static_cast<int>(worldIconType);
    context.Read(fields, "worldIconType", kind);
    worldIconType = static_cast<WorldIconType>(kind);
    context.Read(fields, "genericDoneIcon", genericDoneIcon);
}

void JobStatusWorldIcon::Bind() {
    engine::SceneObject& root = GetSceneObject();
    // This one handle stands for the whole set: once it is filled, the other parts are taken as
    // bound too.
    if (inProgressVisual.Get()) return;
    inProgressVisual = root.FindByPath("InProgress");
    doneVisual = root.FindByPath("Done");
    characterVisual = root.FindByPath("Character");
    fillerImage = ComponentAt<engine::UiImage>(root, "InProgress/Filler");
    timerText = ComponentAt<engine::Text>(root, "InProgress/Timer");
    doneIconImage = ComponentAt<engine::UiImage>(root, "Done/Icon");
    doneGlyph = ComponentAt<engine::Text>(root, "Done/Glyph");
    characterImage = ComponentAt<engine::UiImage>(root, "Character");
    characterName = ComponentAt<engine::Text>(root, "Character/Name");
}

void JobStatusWorldIcon::OnSetup(JobEntityView* const& view) {
    Bind();
    WorldPointPlacement::NameAfterTarget(GetSceneObject(), "JobStatusIcon", view ? &view->GetSceneObject() : nullptr);
    // Forgetting the job makes UpdateStatus see a change and choose the done picture afresh, even
    // when the new view runs the same job as before.
    targetJob.reset();
    UpdateStatus();
    const JobEntity* entity = view ? view->GetJobEntity() : nullptr;
    const JobType* type = entity && entity->CurrentJob ? entity->CurrentJob->Type : nullptr;
    if (type) {
        const CharacterType* character = type->Character();
        if (engine::SceneObject* visual = characterVisual.Get()) visual->SetActive(character != nullptr);
        // The picture comes from the character's icon, but the fallback glyph comes from its name.
        if (character)
            ItemIconStyle::ShowGlyph(characterImage.Get(), characterName.Get(), character->Icon, IconGlyph::Of(character->Name()));
    }
    WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition());
}

void JobStatusWorldIcon::UpdateStatus() {
    const JobEntityView* view = Data;
    const JobEntity* entity = view ? view->GetJobEntity() : nullptr;
    // The shared pointer keeps the job alive until the end of this call, even if the entity lets
    // go of it.
    const std::shared_ptr<Job> current = entity ? entity->CurrentJob : nullptr;
    // The done picture depends only on the job's type, so it is set when the job changes and not
    // in every frame. A remembered job that has been destroyed locks to null and counts as no job.
    if (current != targetJob.lock()) {
        targetJob = current;
        if (current && current->Type) {
            const std::string done =
                current->Type->DoneOverrideIcon.empty() ? genericDoneIcon : current->Type->DoneOverrideIcon;
            ItemIconStyle::ShowGlyph(doneIconImage.Get(), doneGlyph.Get(), done, IconGlyph::Of(done));
        }
    }
    if (!current || !current->Type) return;
    const JobType& type = *current->Type;
    const WorldIconType mask = VisibleMask();
    // IsDone keeps the two looks from showing together. Both can be off, when the mask leaves out
    // the type's kind or the type turns that look off.
    const bool inProgress = Intersects(mask, type.TimerWorldIconType) && !current->IsDone && type.ShowTimerIcon;
    const bool done = Intersects(mask, type.DoneWorldIconType) && current->IsDone && type.ShowJobDoneIcon;
    if (engine::SceneObject* visual = inProgressVisual.Get()) visual->SetActive(inProgress);
    if (engine::SceneObject* visual = doneVisual.Get()) visual->SetActive(done);
    // The fill and the timer text are written only while they can be seen, so Fill and TimerText
    // return the last running values once the job is done.
    if (!inProgress) return;
    const float duration = static_cast<float>(type.Duration());
    // The fill grows as time runs out: a duration of 20 with 5 left gives (20 - 5) / 20 = 0.75. A
    // job without a duration shows full instead of dividing by zero.
    if (engine::UiImage* filler = fillerImage.Get())
        filler->SetFillAmount(duration > 0.0f ? (duration - current->DurationLeft) / duration : 1.0f);
    if (engine::Text* timer = timerText.Get()) timer->SetText(StringHelper::GetCountdownText(current->DurationLeft, 2, true));
}

bool JobStatusWorldIcon::IsInProgressShown() const {
    // Reads back the flag set by UpdateStatus rather than working out the state again, so it is as
    // fresh as the last update.
    const engine::SceneObject* visual = inProgressVisual.Get();
    return visual && visual->ActiveSelf();
}

bool JobStatusWorldIcon::IsDoneShown() const {
    const engine::SceneObject* visual = doneVisual.Get();
    return visual && visual->ActiveSelf();
}

float JobStatusWorldIcon::Fill() const {
    const engine::UiImage* filler = fillerImage.Get();
    return filler ? filler->FillAmount() : 0.0f;
}

std::string JobStatusWorldIcon::TimerText() const {
    const engine::Text* timer = timerText.Get();
    return timer ? timer->GetText() : std::string();
}

engine::Vector3 JobStatusWorldIcon::GetTargetPosition() const {
    // The point comes from the view's job target, which need not be the view's own object; without
    // one it is the world origin.
    const engine::SceneObject* target = Data ? Data->JobTarget() : nullptr;
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

void JobStatusWorldIcon::UpdateIconVisibility(WorldIconType visibleIconTypes) {
    // This tests the icon's own kind, while UpdateStatus tests the kinds of the job type. A look
    // therefore needs both to pass: a mask with only the type's done kind hides the whole icon if
    // worldIconType is JobStatus.
    GetSceneObject().SetActive(Intersects(visibleIconTypes, worldIconType));
}

// Placing the icon in every frame keeps it over a target that moves.
void JobStatusWorldIcon::LateUpdate() { WorldPointPlacement::Place(GetSceneObject(), GetTargetPosition()); }

}  // namespace canopy
