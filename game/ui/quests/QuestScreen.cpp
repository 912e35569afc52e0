/*
 * Builds the quest log's list of cards and passes taps on requirement rows outward. ListedTypes
 * decides which quest types get a card and in what order, UpdateQuests hands that list to the card
 * container, and ForwardCards then names the cards and connects their signals. While the log is
 * shown, a quest added to the game goes through OnQuestAdded, which touches one card without
 * computing the list again. Card taps and daily panel taps end in the same
 * QuestRequirementClickedSignal.
 */
#include "game/ui/quests/QuestScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/services/Localization.h"
#include "game/ui/quests/DailyQuestItem.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// The sort is stable, so types of equal level keep the order in which they were collected.
void SortByLevel(std::vector<const QuestType*>& types) {
    std::stable_sort(types.begin(), types.end(),
                     [](const QuestType* a, const QuestType* b) { return a->RequiredLevel() < b->RequiredLevel(); });
}

// Has static lifetime, so Cards can return a reference even when there is no container.
const std::vector<QuestScreenItem*> NO_CARDS;

}  // namespace

// The two lists are sorted apart and then joined: running levels 5 and 2 with locked levels 3 and
// 1 give 2, 5, 1, 3. The search while joining keeps the first place of a type that occurs twice,
// so each type gets one card.
std::vector<const QuestType*> QuestScreen::ListedTypes(const World& world, const std::vector<const QuestType*>& all) {
    std::vector<const QuestType*> running;
    for (const auto& quest : world.Quests)
        if (quest && quest->QuestType) running.push_back(quest->QuestType);
    SortByLevel(running);
    std::vector<const QuestType*> locked;
    for (const QuestType* type : all)
        if (type && type->ShowWhileUnavailable() && !type->IsAvailable() && !type->IsCompleted() && !type->CanBeAutoCompleted())
            locked.push_back(type);
    SortByLevel(locked);
    std::vector<const QuestType*> listed;
    for (const auto* list : {&running, &locked})
        for (const QuestType* type : *list)
            if (std::find(listed.begin(), listed.end(), type) == listed.end()) listed.push_back(type);
    return listed;
}

void QuestScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<QuestScreen>::BindNodes(bind);
    questScreenItemTemplate = bind.Get<QuestScreenItem>("Panel/List/Content/Quest");
    dailyQuestItem = bind.Get<DailyQuestItem>("Panel/List/Content/Daily");
    if (engine::Text* title = bind.Get<engine::Text>("Panel/Title")) title->SetText(Localization::GetTranslation("UI/Screen/Quests/Title"));
    if (QuestScreenItem* card = questScreenItemTemplate.Get()) questContainer = std::make_unique<QuestCardContainer>(card);
}

void QuestScreen::OnShow() {
    GetSceneObject().SetActive(true);
    UpdateQuests();
    // Connected only while the log is shown; quests added while it is hidden are picked up by
    // UpdateQuests on the next show.
    questAdded = EventBus::OnQuestAddedSignal.Connect(this, &QuestScreen::OnQuestAdded);
}

void QuestScreen::OnHide() {
    GetSceneObject().SetActive(false);
    questAdded.Reset();
}

void QuestScreen::UpdateQuests() {
    const auto& world = World::Instance();
    if (!world) return;
    if (questContainer) questContainer->UpdateContainer(ListedTypes(*world, QuestType::All()), true);
    ForwardCards();
    DailyQuestItem* daily = dailyQuestItem.Get();
    if (!daily) return;
    // Without a daily quest the panel is hidden, and the Refresh below returns before drawing
    // anything.
    daily->GetSceneObject().SetActive(world->DailyQuest != nullptr);
    dailyClicks = daily->QuestRequirementClickedSignal.Connect(
        [this](QuestRequirement* requirement) { QuestRequirementClickedSignal.Dispatch(requirement); });
    daily->Refresh();
}

void QuestScreen::ForwardCards() {
    // All cards are connected anew after each change to the list. Without this reset, a card that
    // was already connected would forward one tap twice.
    cardClicks.Reset();
    for (QuestScreenItem* card : Cards()) {
        // Named after its quest, so a script can press a card's own button.
        if (card->Data) card->GetSceneObject().SetName(card->Data->Name());
        cardClicks += card->QuestRequirementClicked.Connect(
            [this](QuestRequirement* requirement) { QuestRequirementClickedSignal.Dispatch(requirement); });
    }
}

void QuestScreen::OnQuestAdded(Quest* quest) {
    if (!quest || !quest->QuestType || !questContainer) return;
    // CreateItem sets a listed card up again, so a locked one starts running.
    questContainer->CreateItem(quest->QuestType);
    // The new or changed card needs its name and connection too. The order from ListedTypes is not
    // worked out again here, only in UpdateQuests.
    ForwardCards();
}

void QuestScreen::Refresh() {
    if (DailyQuestItem* daily = dailyQuestItem.Get()) daily->RefreshTimer();
}

const std::vector<QuestScreenItem*>& QuestScreen::Cards() const {
    return questContainer ? questContainer->Items() : NO_CARDS;
}

}  // namespace canopy
