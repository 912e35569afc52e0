/*
 * Fills the job panel's texts from a job type and keeps the cost lines in step with the inventory
 * while the panel is open. Both Setup overloads pick a job type and hand it to ShowJob, which
 * writes the texts that stay fixed for that job and ends in Refresh for the costs and rewards.
 * OnShow subscribes to inventory changes, which lead to Refresh, and OnHide drops that
 * subscription. Showing does not fill the texts, so Setup has to come first. The entity and the
 * job type are held as plain pointers and must outlive their use here.
 */
#include "game/ui/panels/JobStartScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/core/StringHelper.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/world/CharacterType.h"
#include "game/world/EntityType.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr const char* SHORT_COLOR = "#C0392B";
constexpr const char* HELD_COLOR = "#2E7D32";

void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

void SetActive(const engine::Handle<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(active);
}

std::string ItemTitle(const ItemType* item) { return item ? Localization::GetTranslation(item->Title) : std::string("?"); }

std::string CharacterTitle(const CharacterType* character) { return Localization::GetTranslation(character->Title); }

}  // namespace

std::string JobStartScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::JOB_START)) + "_";
    // Before the first successful Setup there is no entity, so the name is the screen name with a
    // bare underscore at its end.
    if (jobable && jobable->EntityType) name += jobable->EntityType->Name();
    return name;
}

void JobStartScreen::BindNodes(engine::UiBinder& bind) {
    panel = bind.Node("Panel");
    titleTextField = bind.Get<engine::Text>("Panel/Title");
    jobNameTextField = bind.Get<engine::Text>("Panel/JobName");
    jobInfoTextField = bind.Get<engine::Text>("Panel/JobInfo");
    durationTextField = bind.Get<engine::Text>("Panel/Duration");
    charactersTextField = bind.Get<engine::Text>("Panel/Characters");
    costTextField = bind.Get<engine::Text>("Panel/Costs");
    noCostPlaceholder = bind.Node("Panel/NoCost");
    rewardTextField = bind.Get<engine::Text>("Panel/Rewards");
    startButton = bind.Get<AnimatedButton>("Panel/StartButton");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    // The fixed captions, in the player's language.
    const std::pair<const char*, const char*> captions[] = {{"Panel/StartButton/Label", "UI/Screen/JobStart/Start"},
                                                           {"Panel/CostsHeader", "UI/Screen/JobStart/Costs"},
                                                           {"Panel/RewardsHeader", "UI/Screen/JobStart/Rewards"},
                                                           {"Panel/NoCost", "UI/Screen/JobStart/NoCost"}};
    for (const auto& [path, term] : captions)
        if (engine::Text* caption = bind.Get<engine::Text>(path)) caption->SetText(Localization::GetTranslation(term));
}

void JobStartScreen::Awake() {
    AbstractScreen<JobStartScreen>::Awake();
    if (AnimatedButton* button = startButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobStartScreen::OnStartButtonClicked);
    if (AnimatedButton* button = closeButton.Get()) buttonClicks += button->OnClick.Connect(this, &JobStartScreen::OnCloseButtonClicked);
}

void JobStartScreen::Setup(JobEntity& jobEntity) {
    const JobType* available = jobEntity.AvailableJob();
    // With no job on offer the error is logged and nothing changes: the entity, job type and texts
    // of an earlier Setup remain.
    if (!available) {
        engine::Log::Error("Jobable does not have any available job types");
        return;
    }
    jobable = &jobEntity;
    ShowJob(*available);
}

void JobStartScreen::Setup(JobEntity& jobEntity, const JobType* forcedJobType) {
    if (!forcedJobType) {
        engine::Log::Error("The forced JobType is null");
        return;
    }
    jobable = &jobEntity;
    ShowJob(*forcedJobType);
}

void JobStartScreen::ShowJob(const JobType& type) {
    jobType = &type;
    // Read once per call; LateUpdate follows this stored point and does not ask the entity again,
    // even if it has moved.
    worldPosition = jobable->WorldPosition();
    SetText(titleTextField, jobable->Name());
    SetText(jobNameTextField, type.Title());
    SetText(jobInfoTextField, type.Description());
    const int duration = type.Duration();
    // A job that takes no time hides the field, and its text is then left unwritten because it
    // cannot be seen.
    if (engine::Text* field = durationTextField.Get()) field->GetSceneObject().SetActive(duration > 0);
    if (duration > 0) {
        const std::string time = StringHelper::GetCountdownText(static_cast<float>(duration), 0, false);
        // With a character the line reads title, space, time; without one it is just the time.
        SetText(durationTextField, type.Character() ? CharacterTitle(type.Character()) + " " + time : time);
    }
    std::string characters;
    if (duration > 0) {
        for (const CharacterType* extra : type.AdditionalCharacters()) {
            if (!extra) continue;
            if (!characters.empty()) characters += "\n";
            characters += CharacterTitle(extra) + " " + StringHelper::GetCountdownText(static_cast<float>(duration), 0, false);
        }
    }
    // Written even when empty, so the extra characters of the job shown before do not remain.
    SetText(charactersTextField, characters);
    Refresh();
}

// Builds one coloured line per cost from the amounts held right now. Owning 3 of a needed 5 gives
// "3/5" in SHORT_COLOR; owning exactly 5 gives "5/5" in HELD_COLOR, since the test is a strict
// less-than. Without a World the owned amount counts as 0.
std::string JobStartScreen::CostLines(const std::vector<ItemReward>& costs) {
    const Inventory* inventory = World::Exists() ? &World::Instance()->Inventory : nullptr;
    std::string lines;
    for (const ItemReward& cost : costs) {
        const int owned = inventory ? inventory->GetAmount(cost.GetItemType()) : 0;
        if (!lines.empty()) lines += "\n";
        // The title is escaped on its own, before the tags are joined to it: characters in it that
        // look like markup must not break the colour tags.
        lines += std::string("<color=") + (owned < cost.Amount() ? SHORT_COLOR : HELD_COLOR) + ">" +
                 engine::RichText::Escape(ItemTitle(cost.GetItemType())) + " " + std::to_string(owned) + "/" + std::to_string(cost.Amount()) + "</color>";
    }
    return lines;
}

std::string JobStartScreen::RewardLines(const JobType& type) {
    std::string lines;
    // The line break goes before each line except the first, so the text has no empty line at its
    // end.
    const auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
    for (const ItemReward& reward : type.RewardCollection().ItemRewards())
        add(ItemTitle(reward.GetItemType()) + " x" + std::to_string(reward.Amount()));
    for (const ItemReward& reward : type.SingleRandomItemRewards()) add(ItemTitle(reward.GetItemType()) + " ?");
    const int experience = type.RewardCollection().ExperienceReward().Amount();
    if (experience > 0) add(Localization::GetTranslation("UI/Screen/JobStart/Experience") + " x" + std::to_string(experience));
    return lines;
}

void JobStartScreen::Refresh() {
    if (!jobType) return;
    const std::vector<ItemReward> costs = jobType->Requirements();
    SetText(costTextField, CostLines(costs));
    // A job that needs a character does not count as free even with no item costs, so the
    // placeholder appears only when both are absent.
    SetActive(noCostPlaceholder, !jobType->Character() && costs.empty());
    const std::string rewards = RewardLines(*jobType);
    SetText(rewardTextField, rewards);
    if (engine::Text* field = rewardTextField.Get()) field->GetSceneObject().SetActive(!rewards.empty());
}

void JobStartScreen::LateUpdate() {
    if (IsShowing() && panel.Get()) PanelPlacement::Follow(GetSceneObject(), *panel.Get(), worldPosition);
}

void JobStartScreen::OnShow() {
    SetActive(panel, true);
    inventoryChanges = EventBus::InventoryChangedSignal.Connect(this, &JobStartScreen::OnInventoryChanged);
}

void JobStartScreen::OnHide() {
    // Dropped while hidden, so inventory changes do not rebuild the texts of a closed panel.
    inventoryChanges.Reset();
    SetActive(panel, false);
}

}  // namespace canopy
