/*
 * Keeps a label and a character icon in step with a job and holds them over the job's entity.
 * Awake finds the two nodes and hides the object; Show and Hide only switch the object, while
 * Setup only swaps the job. Update rewrites the contents and LateUpdate the position, and both do
 * nothing without a job.
 */
#include "game/ui/widgets/JobTimerWidget.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"

namespace canopy {

void JobTimerWidget::Awake() {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Time")) timeText = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Icon")) iconImage = node->GetComponent<engine::UiImage>();
    Hide();
}

void JobTimerWidget::Show() { GetSceneObject().SetActive(true); }

void JobTimerWidget::Hide() { GetSceneObject().SetActive(false); }

std::string JobTimerWidget::TimeText() const {
    const engine::Text* text = timeText.Get();
    return text ? text->GetText() : std::string();
}

void JobTimerWidget::Update() {
    if (!job || !job->Type) return;
    if (engine::Text* text = timeText.Get()) text->SetText(StringHelper::GetCountdownText(job->DurationLeft, 2, true));
    const CharacterType* character = job->Type->Character();
    // A job type without a character passes an empty sprite name rather than skipping the call.
    ItemIconStyle::Apply(iconImage.Get(), character ? character->Icon : std::string());
}

void JobTimerWidget::LateUpdate() {
    // With no entity to follow, the widget stays at its last position.
    const JobEntity* entity = job ? job->GetJobEntity() : nullptr;
    if (entity) WorldPointPlacement::Place(GetSceneObject(), entity->WorldPosition());
}

}  // namespace canopy
