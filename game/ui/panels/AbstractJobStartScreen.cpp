/*
 * Fills the job panel from an entity and one of its job types, and keeps the panel at the entity's
 * place in the world. Both Setup overloads end in ShowJob, which stores the type and position,
 * writes the texts and then draws the duration and the tiles. The tile and row containers exist
 * only after Awake, so a job set up earlier gets its tiles when OnShow draws again. While the
 * panel is shown, inventory changes run Refresh alone, which redraws costs and rewards but leaves
 * texts and duration as they are. The entity and job type are held as plain pointers and are not
 * owned here.
 */
#include "game/ui/panels/AbstractJobStartScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventBus.h"
#include "game/core/StringHelper.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/ui/panels/GenericJobStartScreen.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/CharacterType.h"
#include "game/world/EntityType.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"

namespace canopy {

namespace {

// A handle that gives null is skipped, so a panel without this text node still fills its other
// nodes.
void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

void SetActive(const engine::Handle<engine::SceneObject>& node, bool active) {
    if (engine::SceneObject* object = node.Get()) object->SetActive(active);
}

// Callers get a reference, so the empty case needs a vector that outlives the call. It is used
// before Awake has made the list, and for rewards when the panel has no reward tile.
template <class I, class D> const std::vector<I*>& ItemsOf(const std::unique_ptr<Listwright::FastContainer<I, D>>& list) {
    static const std::vector<I*> none;
    return list ? list->Items() : none;
}

}  // namespace

template <class T> void AbstractJobStartScreen<T>::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathShowScreen", soundpathShowScreen);
    context.Read(fields, "startCostWithRewardMinWidth", startCostWithRewardMinWidth);
    context.Read(fields, "startCostWithoutRewardMinWidth", startCostWithoutRewardMinWidth);
}

template <class T> std::string AbstractJobStartScreen<T>::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::JOB_START)) + "_";
    // Before a Setup, or for an entity without a type, the name stays the bare prefix with its
    // trailing underscore.
    if (jobable && jobable->EntityType) name += jobable->EntityType->Name();
    return name;
}

template <class T> void AbstractJobStartScreen<T>::BindNodes(engine::UiBinder& bind) {
    screenTransform = bind.Node("Panel");
    titleTextField = bind.template Get<engine::Text>("Panel/Title");
    jobNameTextField = bind.template Get<engine::Text>("Panel/JobName");
    jobInfoTextField = bind.template Get<engine::Text>("Panel/JobInfo");
    closeButton = bind.template Get<AnimatedButton>("Panel/CloseButton");
    startButton = bind.template Get<AnimatedButton>("Panel/StartButton");
    durationCostContainer = bind.Node("Panel/Body/Duration");
    clockCostVisual = bind.Node("Panel/Body/Duration/Tile/Clock");
    characterCostVisual = bind.Node("Panel/Body/Duration/Tile/Character");
    characterImage = bind.template Get<engine::UiImage>("Panel/Body/Duration/Tile/Character");
    durationTextField = bind.template Get<engine::Text>("Panel/Body/Duration/Tile/Time");
    additionalCharacterTemplate = bind.template Get<GenericJobStartScreenCharacterItem>("Panel/Body/Duration/Characters/Row");
    startCostLayoutElement = bind.template Get<engine::RectTransform>("Panel/Body/Costs");
    startCostTemplate = bind.template Get<ImageTextWidget>("Panel/Body/Costs/Tiles/Tile");
    noCostPlaceholder = bind.Node("Panel/Body/Costs/NoCost");
    rewardsContainer = bind.Node("Panel/Body/Rewards");
    // A panel may show no rewards at all.
    if (engine::SceneObject* tile = this->GetSceneObject().FindByPath("Panel/Body/Rewards/Tiles/Tile"))
        rewardTemplate = tile->GetComponent<ImageTextWidget>();
    // The fixed captions, in the player's language.
    const std::pair<const char*, const char*> captions[] = {{"Panel/StartButton/Label", "UI/Screen/JobStart/Start"},
                                                           {"Panel/Body/Costs/Header", "UI/Screen/JobStart/Costs"},
                                                           {"Panel/Body/Rewards/Header", "UI/Screen/JobStart/Rewards"},
                                                           {"Panel/Body/Costs/NoCost", "UI/Screen/JobStart/NoCost"}};
    // Written once while binding; ShowJob and Refresh do not touch these captions again. A path
    // without a text is skipped.
    for (const auto& [path, term] : captions)
        if (engine::Text* caption = bind.template Get<engine::Text>(path)) caption->SetText(Localization::GetTranslation(term));
}

template <class T> void AbstractJobStartScreen<T>::Awake() {
    AbstractScreen<T>::Awake();
    // The handlers run on this screen, so their connections are gathered in a member of it.
    if (AnimatedButton* button = startButton.Get())
        buttonClicks += button->OnClick.Connect(this, &AbstractJobStartScreen::OnStartButtonClicked);
    if (AnimatedButton* button = closeButton.Get())
        buttonClicks += button->OnClick.Connect(this, &AbstractJobStartScreen::OnCloseButtonClicked);
    costContainer = std::make_unique<TileContainer>(startCostTemplate.Get());
    additionalCharacterContainer = std::make_unique<CharacterContainer>(additionalCharacterTemplate.Get());
    // Without a reward tile this container stays null. Refresh then returns after the costs, and
    // the cost area keeps the width it already has.
    if (rewardTemplate.Get()) rewardContainer = std::make_unique<TileContainer>(rewardTemplate.Get());
}

// Shows the job the entity itself offers. With none on offer it returns before anything is stored,
// so the panel keeps the job it had.
template <class T> void AbstractJobStartScreen<T>::Setup(JobEntity& jobEntity) {
    const JobType* available = jobEntity.AvailableJob();
    if (!available) {
        engine::Log::Error("Jobable does not have any available job types");
        return;
    }
    jobable = &jobEntity;
    ShowJob(*available);
}

// Shows the job the caller names, without comparing it with the entity's available one. A null
// type also leaves the former job in place.
template <class T> void AbstractJobStartScreen<T>::Setup(JobEntity& jobEntity, const JobType* forcedJobType) {
    if (!forcedJobType) {
        engine::Log::Error("The forced JobType is null");
        return;
    }
    jobable = &jobEntity;
    ShowJob(*forcedJobType);
}

// Both callers set jobable first, as it is used here without a check. The type is kept by address
// and read again by Refresh, OnShow and the start press, so it has to live as long as the panel
// may show it.
template <class T> void AbstractJobStartScreen<T>::ShowJob(const JobType& type) {
    jobType = &type;
    // Copied once: LateUpdate keeps the panel at this spot even if the entity moves afterwards.
    worldPosition = jobable->WorldPosition();
    SetText(titleTextField, jobable->Name());
    SetText(jobNameTextField, type.Title());
    SetText(jobInfoTextField, type.Description());
    ShowDuration(type);
    Refresh();
}

// A job of 0 seconds or less hides the whole block and returns, leaving the texts and rows inside
// it untouched. Otherwise either the clock or the character is visible, never both.
template <class T> void AbstractJobStartScreen<T>::ShowDuration(const JobType& type) {
    const int duration = type.Duration();
    SetActive(durationCostContainer, duration > 0);
    if (duration <= 0) return;
    SetText(durationTextField, StringHelper::GetCountdownText(static_cast<float>(duration), 0, false));
    const CharacterType* character = type.Character();
    SetActive(clockCostVisual, !character);
    SetActive(characterCostVisual, character != nullptr);
    if (character) ItemIconStyle::Apply(characterImage.Get(), character->Icon);
    if (!additionalCharacterContainer) return;
    // OnShow runs this again for the same type, so the old rows have to go first or each extra
    // character would be listed twice.
    additionalCharacterContainer->Clear();
    // Null entries get no row, and each row is given the job's full duration.
    for (const CharacterType* extra : type.AdditionalCharacters())
        if (extra) additionalCharacterContainer->CreateItem(GenericJobStartScreenCharacterItem::Info(extra, duration));
}

// Builds the tiles from the type alone, with no panel state. A job with one item of amount 3, one
// random item and 10 experience gives three tiles, with amounts 3, UnknownAmount and 10; with 0
// experience it gives two.
template <class T> std::vector<ImageTextWidget::Data> AbstractJobStartScreen<T>::RewardData(const JobType& type) {
    using Data = ImageTextWidget::Data;
    std::vector<Data> tiles;
    for (const ItemReward& reward : type.RewardCollection().ItemRewards())
        tiles.emplace_back(reward.Sprite(), 0, reward.Amount(), Data::TextColor::Default);
    for (const ItemReward& reward : type.SingleRandomItemRewards())
        tiles.emplace_back(reward.Sprite(), 0, Data::UnknownAmount, Data::TextColor::Default);
    const auto& experience = type.RewardCollection().ExperienceReward();
    if (experience.Amount() > 0) tiles.emplace_back(experience.Sprite(), 0, experience.Amount(), Data::TextColor::Default);
    return tiles;
}

// Does nothing until a job is set and Awake has made the cost container. Requirement data is built
// anew on each call, which is how an inventory change reaches the tiles.
template <class T> void AbstractJobStartScreen<T>::Refresh() {
    if (!jobType || !costContainer) return;
    const std::vector<ImageTextWidget::Data> costs = ImageTextWidget::CreateRequirementData(jobType->Requirements());
    costContainer->UpdateContainer(costs, true);
    // Both conditions are needed: a job with no requirements that still takes a character is not
    // free, so the placeholder stays hidden.
    SetActive(noCostPlaceholder, !jobType->Character() && costs.empty());
    if (!rewardContainer) return;
    const std::vector<ImageTextWidget::Data> rewards = RewardData(*jobType);
    SetActive(rewardsContainer, !rewards.empty());
    // Runs for an empty list too, so the container is not left with the tiles of a former job.
    rewardContainer->UpdateContainer(rewards, true);
    // The cost area widens when there are no rewards beside it. With the default fields, one
    // reward or more gives 180 and none gives 370.
    if (engine::RectTransform* costArea = startCostLayoutElement.Get())
        costArea->sizeDelta.x = rewards.empty() ? startCostWithoutRewardMinWidth : startCostWithRewardMinWidth;
}

template <class T> const std::vector<ImageTextWidget*>& AbstractJobStartScreen<T>::CostTiles() const { return ItemsOf(costContainer); }

template <class T> const std::vector<ImageTextWidget*>& AbstractJobStartScreen<T>::RewardTiles() const { return ItemsOf(rewardContainer); }

template <class T> const std::vector<GenericJobStartScreenCharacterItem*>& AbstractJobStartScreen<T>::CharacterRows() const {
    return ItemsOf(additionalCharacterContainer);
}

// Reads back the width that Refresh last wrote, or 0 when the panel has no cost area.
template <class T> float AbstractJobStartScreen<T>::CostMinWidth() const {
    const engine::RectTransform* costArea = startCostLayoutElement.Get();
    return costArea ? costArea->sizeDelta.x : 0.0f;
}

// Follow takes the panel node by reference, so the handle is checked before it is dereferenced.
template <class T> void AbstractJobStartScreen<T>::LateUpdate() {
    if (this->IsShowing() && screenTransform.Get())
        PanelPlacement::Follow(this->GetSceneObject(), *screenTransform.Get(), worldPosition);
}

template <class T> void AbstractJobStartScreen<T>::OnShow() {
    SetActive(screenTransform, true);
    // Set up while hidden: draw the pictures again now that they show.
    if (jobType) {
        ShowDuration(*jobType);
        Refresh();
    }
    // Connected only while shown. Changes made while hidden are not heard, and the Refresh above
    // catches up with them.
    inventoryChanges = EventBus::InventoryChangedSignal.Connect(this, &AbstractJobStartScreen::OnInventoryChanged);
    AudioMiddleware::PlayOneShot(soundpathShowScreen, engine::Vector3(0.0f));
}

// Ends the redraws on inventory changes. The job and position are kept, so the panel can be shown
// again without a new Setup.
template <class T> void AbstractJobStartScreen<T>::OnHide() {
    inventoryChanges.Reset();
    SetActive(screenTransform, false);
}

// The one panel every job type uses.
template class AbstractJobStartScreen<GenericJobStartScreen>;

}  // namespace canopy
