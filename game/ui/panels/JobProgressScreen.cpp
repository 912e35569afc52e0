#include "game/ui/panels/JobProgressScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/panels/JobStartScreen.h"
#include "game/ui/panels/PanelFill.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/views/JobEntityView.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/EntityType.h"

namespace canopy {

namespace {

void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

}  // namespace

std::string JobProgressScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::JOB_PROGRESS)) + "_";
    if (job) {
        if (const JobEntity* entity = job->GetJobEntity()) name += entity->Name();
    }
    return name;
}

void JobProgressScreen::BindNodes(engine::UiBinder& bind) {
    panel = bind.Node("Panel");
    titleTextField = bind.Get<engine::Text>("Panel/Title");
    jobNameTextField = bind.Get<engine::Text>("Panel/JobName");
    jobInfoTextField = bind.Get<engine::Text>("Panel/JobInfo");
    charactersTextField = bind.Get<engine::Text>("Panel/Characters");
    countdownTextField = bind.Get<engine::Text>("Panel/Countdown");
    countdownFill = bind.Get<engine::UiImage>("Panel/CountdownBar/Fill");
    speedUpButton = bind.Get<AnimatedButton>("Panel/SpeedUpButton");
    priceTextField = bind.Get<engine::Text>("Panel/SpeedUpButton/Price");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    if (engine::Text* caption = bind.Get<engine::Text>("Panel/SpeedUpButton/Label"))
        caption->SetText(Localization::GetTranslation("UI/Screen/JobProgress/SpeedUp"));
}

void JobProgressScreen::Awake() {
    AbstractScreen<JobProgressScreen>::Awake();
    if (AnimatedButton* button = speedUpButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobProgressScreen::OnSpeedUpClicked);
    if (AnimatedButton* button = closeButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobProgressScreen::OnCloseButtonClicked);
}

void JobProgressScreen::Setup(JobEntityView& view) {
    jobEntityView = &view;
    JobEntity* entity = view.GetJobEntity();
    job = entity ? entity->CurrentJob : nullptr;
    if (!job) return;
    const JobType& type = *job->Type;
    SetText(titleTextField, entity->Name());
    SetText(jobNameTextField, type.TitleInProgress());
    const std::string info = type.GetDescriptionInProgress(entity);
    SetText(jobInfoTextField, info);
    if (engine::Text* field = jobInfoTextField.Get())
        field->GetSceneObject().SetActive(info.find_first_not_of(" \t\r\n") != std::string::npos);
    std::string characters;
    if (type.Character()) {
        characters = Localization::GetTranslation(type.Character()->Title);
        for (const CharacterType* extra : type.AdditionalCharacters())
            if (extra) characters += ", " + Localization::GetTranslation(extra->Title);
    }
    SetText(charactersTextField, characters);
    if (engine::Text* field = charactersTextField.Get()) field->GetSceneObject().SetActive(!characters.empty());
    Refresh();
}

void JobProgressScreen::Refresh() {
    const std::vector<ItemReward> price = job ? job->SpeedUpRequirements() : std::vector<ItemReward>();
    SetText(priceTextField, JobStartScreen::CostLines(price));
    if (AnimatedButton* button = speedUpButton.Get()) button->GetSceneObject().SetActive(!price.empty());
    UpdateCountdown();
}

bool JobProgressScreen::IsSpeedUpShown() const {
    const AnimatedButton* button = speedUpButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

float JobProgressScreen::Fill() const {
    const engine::UiImage* fill = countdownFill.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

void JobProgressScreen::UpdateCountdown() {
    if (!job) return;
    SetText(countdownTextField, StringHelper::GetCountdownText(job->DurationLeft, 2, true));
    if (engine::UiImage* fill = countdownFill.Get())
        fill->SetFillAmount(PanelFill(job->DurationLeft, static_cast<float>(job->Type->Duration())));
}

void JobProgressScreen::Update() {
    if (IsShowing()) UpdateCountdown();
}

void JobProgressScreen::LateUpdate() {
    const auto* shown = jobEntityView.Get();
    const engine::SceneObject* target = shown ? shown->JobTarget() : nullptr;
    if (IsShowing() && target && panel.Get()) PanelPlacement::Follow(GetSceneObject(), *panel.Get(), target->WorldPosition());
}

void JobProgressScreen::OnShow() {
    if (engine::SceneObject* node = panel.Get()) node->SetActive(true);
}

void JobProgressScreen::OnHide() {
    if (engine::SceneObject* node = panel.Get()) node->SetActive(false);
}

}  // namespace canopy
