/*
 * Draws one quest type as a card, either locked or running. OnSetup is the centre: it binds the
 * nodes, drops old connections, looks up the world's quest for the type, and then draws header,
 * reward tiles and, for a running quest, rows and reward group. A null quest is what marks the
 * card as locked throughout. Collecting pays the reward and sets the same card up again, so the
 * new state is drawn by the same path.
 */
#include "game/ui/quests/QuestScreenItem.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/quests/QuestCardParts.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/RewardItem.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

using namespace QuestCardParts;

namespace {

// A locked card keeps its picture faded.
constexpr float LOCKED_IMAGE_ALPHA = 0.45f;

}  // namespace

void QuestScreenItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "levelLockedText", levelLockedText);
    context.Read(fields, "questLockedText", questLockedText);
}

// Runs at the start of each setup but does its work once, so the nodes are ready whenever the
// first setup comes.
void QuestScreenItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    titleTextField = Part<engine::Text>(root, "Header/Title");
    questImage = Part<engine::UiImage>(root, "Header/Image");
    questTaskItemTemplate = Part<QuestTaskItem>(root, "Tasks/Task");
    lockedImage = root.FindByPath("Locked");
    lockedTextField = Part<engine::Text>(root, "Locked/Text");
    rewards.Bind(root);
    Caption(root, "Rewards/Uncompleted/Label", "UI/Screen/Quests/Reward");
}

// The quest is looked up before ShowHeader, which reads it to tell locked from running. A null
// type leaves the card without a quest or connections, but what was drawn before stays.
void QuestScreenItem::OnSetup(const QuestType* const& type) {
    Bind();
    taskClicks.Reset();
    collectClick.Reset();
    quest = nullptr;
    if (!type) return;
    if (const auto& world = World::Instance()) quest = world->GetQuest(type);
    ShowHeader(*type);
    const auto reward = type->Reward.Clone();
    for (RewardItem* item : rewards.RewardItems())
        if (item) item->Setup(reward);
    if (!tasks && questTaskItemTemplate.Get()) tasks = std::make_unique<QuestTaskContainer>(questTaskItemTemplate.Get());
    if (!quest) {
        rewards.Show(false, false);
        // The card may have shown a running quest before, so its rows are removed when it turns
        // locked.
        if (tasks) tasks->Clear();
        return;
    }
    ShowRunning();
}

void QuestScreenItem::ShowHeader(const QuestType& type) {
    const bool locked = quest == nullptr;
    if (engine::Text* text = titleTextField.Get()) text->SetText(type.LocalizedTitle());
    if (engine::UiImage* image = questImage.Get()) {
        ItemIconStyle::Apply(image, type.HeaderSprite);
        image->SetAlpha(locked ? LOCKED_IMAGE_ALPHA : 1.0f);
    }
    SetActive(lockedImage, locked);
    const auto& world = World::Instance();
    // With a required level of 5, a player at level 3 reads the line naming level 5, while a
    // player at level 7 reads the line about other quests. Without a world the level counts as not
    // reached.
    const bool levelReached = world && world->ExperienceLevel >= type.RequiredLevel();
    if (engine::Text* text = lockedTextField.Get())
        text->SetText(levelReached ? Localization::GetTranslation(questLockedText)
                                   : Localization::GetTranslation(levelLockedText, "level", type.RequiredLevel()));
}

// Needs a quest, which it uses without a test; OnSetup calls it only past its own null check and
// with taskClicks already emptied, so each row is connected once.
void QuestScreenItem::ShowRunning() {
    if (tasks) {
        tasks->UpdateContainer(quest->Requirements, false);
        ForwardTaskClicks(*tasks, QuestRequirementClicked, taskClicks);
    }
    const bool completable = quest->CanBeCompleted();
    const bool collected = quest->IsRewardCollected;
    rewards.Show(completable, collected);
    if (AnimatedButton* button = rewards.CollectButton())
        collectClick = button->OnClick.Connect([this] { CollectReward(); });
}

void QuestScreenItem::CollectReward() {
    // A press pays only if the quest is still uncollected and completable now, whatever the card
    // was drawn with.
    if (!quest || quest->IsRewardCollected || !quest->CanBeCompleted()) return;
    const engine::Vector3 at = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    quest->CollectReward(at);
    Setup(Data);
}

std::string QuestScreenItem::RewardGroup() const {
    return rewards.Shown();
}

// Only the connections are dropped. The bound handles and the row container stay, so a later setup
// can use the card again without binding anew.
void QuestScreenItem::OnDispose() {
    taskClicks.Reset();
    collectClick.Reset();
}

void QuestScreenItem::OnDestroy() { OnDispose(); }

}  // namespace canopy
