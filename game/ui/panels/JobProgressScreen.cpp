/*
 * Shows the running job of an entity view: its texts, countdown, characters and the price to speed
 * it up. Setup takes the job from the view and draws everything, while OnShow repeats only the
 * characters and the price. Awake makes the two containers, and until then the drawing methods
 * skip their tiles. LateUpdate keeps the panel at the view's job target while it is showing.
 */
#include "game/ui/panels/JobProgressScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/services/Localization.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/JobCountdownWidget.h"
#include "game/views/JobEntityView.h"
#include "game/world/CharacterType.h"
#include "game/world/EntityType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"

namespace canopy {

namespace {

void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

void SetActive(const engine::Handle<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(active);
}

}  // namespace

// The suffix is the translated title of the entity's type, so the name differs between languages.
// Without a job, entity or type it ends at the underscore.
std::string JobProgressScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::JOB_PROGRESS)) + "_";
    const JobEntity* entity = job ? job->GetJobEntity() : nullptr;
    if (entity && entity->EntityType) name += Localization::GetTranslation(entity->EntityType->Title);
    return name;
}

void JobProgressScreen::BindNodes(engine::UiBinder& bind) {
    screenTransform = bind.Node("Panel");
    titleTextField = bind.Get<engine::Text>("Panel/Title");
    jobNameTextField = bind.Get<engine::Text>("Panel/JobName");
    jobInfoContainer = bind.Node("Panel/JobInfoBox");
    jobInfoTextField = bind.Get<engine::Text>("Panel/JobInfoBox/JobInfo");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    countdownWidget = bind.Get<JobCountdownWidget>("Panel/Countdown");
    characterContainer = bind.Node("Panel/Characters");
    characterImageTemplate = bind.Get<ImageWidget>("Panel/Characters/Character");
    speedUpButton = bind.Get<AnimatedButton>("Panel/SpeedUpButton");
    speedUpCostTemplate = bind.Get<ImageTextWidget>("Panel/SpeedUpButton/Costs/Tile");
    if (engine::Text* caption = bind.Get<engine::Text>("Panel/SpeedUpButton/Label"))
        caption->SetText(Localization::GetTranslation("UI/Screen/JobProgress/SpeedUp"));
}

void JobProgressScreen::Awake() {
    AbstractScreen<JobProgressScreen>::Awake();
    if (AnimatedButton* button = speedUpButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobProgressScreen::OnSpeedUpClicked);
    if (AnimatedButton* button = closeButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobProgressScreen::OnCloseButtonClicked);
    costContainer = std::make_unique<TileContainer>(speedUpCostTemplate.Get());
    characterImagesContainer = std::make_unique<ImageWidgetContainer>(characterImageTemplate.Get());
    // Places the panel at once if it is already showing and has a target; otherwise this call
    // changes nothing.
    LateUpdate();
}

// The view and job are stored before the check. If the entity has no current job, nothing is drawn
// here, and later calls find job null and treat it as having no price.
void JobProgressScreen::Setup(JobEntityView& view) {
    jobEntityView = &view;
    JobEntity* entity = view.GetJobEntity();
    job = entity ? entity->CurrentJob : nullptr;
    if (!job || !job->Type) return;
    const JobType& type = *job->Type;
    SetText(titleTextField, entity->Name());
    SetText(jobNameTextField, type.TitleInProgress());
    const std::string info = type.GetDescriptionInProgress(entity);
    SetText(jobInfoTextField, info);
    // A description of blanks alone, such as a space and a line break, counts as empty and hides
    // the whole box, not just its text.
    SetActive(jobInfoContainer, info.find_first_not_of(" \t\r\n") != std::string::npos);
    ShowCharacters(type);
    if (JobCountdownWidget* countdown = countdownWidget.Get()) countdown->Setup(job);
    Refresh();
}

// The job's main character comes first, then the extra ones, skipping null entries. Without a main
// character the block is hidden and the extras are not drawn.
void JobProgressScreen::ShowCharacters(const JobType& type) {
    const CharacterType* character = type.Character();
    SetActive(characterContainer, character != nullptr);
    if (!character || !characterImagesContainer) return;
    std::vector<std::string> icons{character->Icon};
    for (const CharacterType* extra : type.AdditionalCharacters())
        if (extra) icons.push_back(extra->Icon);
    characterImagesContainer->UpdateContainer(icons, false);
}

// The price decides whether speeding up is offered. An empty one, which is also what a null job
// gives, clears the cost tiles and hides the button.
void JobProgressScreen::Refresh() {
    const std::vector<ItemReward> price = job ? job->SpeedUpRequirements() : std::vector<ItemReward>();
    if (costContainer) costContainer->UpdateContainer(ImageTextWidget::CreateRequirementData(price), false);
    if (AnimatedButton* button = speedUpButton.Get()) button->GetSceneObject().SetActive(!price.empty());
}

// Tells the outcome of the last Refresh through the button's own active flag; false when there is
// no button.
bool JobProgressScreen::IsSpeedUpShown() const {
    const AnimatedButton* button = speedUpButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

// Gives 0 when the countdown or its fill image is missing, the same as an empty bar.
float JobProgressScreen::Fill() const {
    const JobCountdownWidget* countdown = countdownWidget.Get();
    const engine::UiImage* fill = countdown ? countdown->fillerImage.Get() : nullptr;
    return fill ? fill->FillAmount() : 0.0f;
}

// The static empty vector keeps the returned reference valid before Awake has made the container.
const std::vector<ImageTextWidget*>& JobProgressScreen::CostTiles() const {
    static const std::vector<ImageTextWidget*> none;
    return costContainer ? costContainer->Items() : none;
}

const std::vector<ImageWidget*>& JobProgressScreen::CharacterImages() const {
    static const std::vector<ImageWidget*> none;
    return characterImagesContainer ? characterImagesContainer->Items() : none;
}

// The target's position is read anew on each call, so the panel moves along with it. If the view
// or its target is gone, the panel stays where it was last placed.
void JobProgressScreen::LateUpdate() {
    const auto* shown = jobEntityView.Get();
    const engine::SceneObject* target = shown ? shown->JobTarget() : nullptr;
    if (IsShowing() && target && screenTransform.Get()) PanelPlacement::Follow(GetSceneObject(), *screenTransform.Get(), target->WorldPosition());
}

void JobProgressScreen::OnShow() {
    SetActive(screenTransform, true);
    // Set up while hidden: draw the pictures again now that they show.
    if (!job || !job->Type) return;
    ShowCharacters(*job->Type);
    Refresh();
}

// The job and view are kept, so OnShow can draw them again without another Setup.
void JobProgressScreen::OnHide() { SetActive(screenTransform, false); }

}  // namespace canopy
