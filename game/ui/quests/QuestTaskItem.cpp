/*
 * Draws one quest requirement as a row and raises a signal when it is tapped. OnSetup binds the
 * nodes on first use, then writes icon, label, progress and separator from the requirement's
 * present state, so a change shows only after another setup. A tap runs from the spot button
 * through Click to the row's own signal, and ForwardTaskClicks links the rows of a whole container
 * to one signal of the card or panel that owns them.
 */
#include "game/ui/quests/QuestTaskItem.h"

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/quests/QuestCardParts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssetReferences.h"
#include "game/goals/IQuestProgress.h"
#include "game/goals/QuestRequirement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

using namespace QuestCardParts;

// The cast picks out the counting kinds: 2 of 5 gives "2/5". The amounts are printed as they come,
// with no clamping here.
std::string QuestTaskItem::ProgressText(const QuestRequirement& requirement) {
    if (const auto* counting = dynamic_cast<const IQuestProgress*>(&requirement))
        return std::to_string(counting->CurrentAmount()) + "/" + std::to_string(counting->AmountNeeded());
    return requirement.IsCompleted() ? "1/1" : "0/1";
}

void QuestTaskItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    spotRequirementButton = Part<AnimatedButton>(root, "SpotButton");
    icon = root.FindByPath("Icon");
    descriptionTextField = Part<engine::Text>(root, "Description");
    progressSceneObject = root.FindByPath("Progress");
    progressTextField = Part<engine::Text>(root, "Progress/Text");
    separator = root.FindByPath("Separator");
}

void QuestTaskItem::OnSetup(const std::shared_ptr<QuestRequirement>& requirement) {
    Bind();
    // A null requirement leaves the row's earlier content and connection as they were.
    if (!requirement) return;
    const bool met = requirement->IsCompleted();
    const AssetReferences* references = AssetReferences::Instance();
    std::string sprite = requirement->Icon();
    // The sprite is settled in steps: the requirement's own icon, the inspect icon if that is
    // empty, and the check mark over either once met. Without the asset references the own icon
    // stays, even on a met row.
    if (sprite.empty() && references) sprite = references->InspectIcon;
    if (met && references) sprite = references->CheckmarkGrayedIcon;
    if (engine::SceneObject* node = icon.Get()) ItemIconStyle::Apply(node->GetComponent<engine::UiImage>(), sprite);
    if (engine::Text* text = descriptionTextField.Get()) {
        text->SetText(requirement->Label());
        text->SetAlpha(met ? COMPLETED_ALPHA : 1.0f);
    }
    if (engine::Text* text = progressTextField.Get()) text->SetText(ProgressText(*requirement));
    // A met row hides its progress, yet the text was still written above, so Progress returns it
    // all the same.
    if (engine::SceneObject* progress = progressSceneObject.Get()) progress->SetActive(!met);
    if (engine::SceneObject* line = separator.Get()) line->SetActive(!requirement->IsLast());
    // A row can be set up many times; the old connection goes first so that none is left over if
    // there is no button now.
    spotClick.Reset();
    if (AnimatedButton* button = spotRequirementButton.Get()) spotClick = button->OnClick.Connect([this] { Click(); });
}

void QuestTaskItem::Click() {
    if (Data) QuestRequirementClicked.Dispatch(Data.get());
}

std::string QuestTaskItem::Progress() const {
    const engine::Text* text = progressTextField.Get();
    return text ? text->GetText() : std::string();
}

std::string QuestTaskItem::Description() const {
    const engine::Text* text = descriptionTextField.Get();
    return text ? text->GetText() : std::string();
}

// The signal is captured by reference, so it must outlive the connections put into held. Callers
// empty held before calling again, as this only adds to it.
void ForwardTaskClicks(const QuestTaskContainer& tasks, Signal<QuestRequirement*>& to, engine::ConnectionGroup& held) {
    int number = 0;
    for (QuestTaskItem* row : tasks.Items()) {
        // "Task1", "Task2", ...: the template keeps "Task", so a script can press a row.
        row->GetSceneObject().SetName("Task" + std::to_string(++number));
        held += row->QuestRequirementClicked.Connect([&to](QuestRequirement* requirement) { to.Dispatch(requirement); });
    }
}

}  // namespace canopy
