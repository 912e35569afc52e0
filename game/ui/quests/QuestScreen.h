#pragma once
// The quest log: a card per running quest (by level, a stable sort), then
// the locked cards of quests shown before they are available, and the
// daily quest's panel. A tap on any requirement row is raised as
// QuestRequirementClickedSignal for the quest log's state.
//
// Nodes: "Panel/List/Content/Quest" (the card template, a QuestScreenItem;
// each card is named after its quest asset, "Q01_ClearRock"),
// "Panel/List/Content/Daily" (a DailyQuestItem, first in the list),
// "Panel/Title", and the popup's
// "CloseButton" and "Background".

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/quests/QuestScreenItem.h"
#include "game/ui/screens/AbstractPopup.h"

namespace canopy {

class DailyQuestItem;
class Quest;
class QuestType;
class World;

class QuestScreen : public AbstractPopup<QuestScreen> {
public:
    Signal<QuestRequirement*> QuestRequirementClickedSignal;

    // The cards in the log's order: running quests' types, then the locked
    // ones listed while unavailable, each sorted by level.
    static std::vector<const QuestType*> ListedTypes(const World& world, const std::vector<const QuestType*>& all);

    void UpdateQuests();
    // The daily countdown.
    void Refresh() override;

    const std::vector<QuestScreenItem*>& Cards() const;
    DailyQuestItem* Daily() const { return dailyQuestItem.Get(); }

    std::string GetScreenName() const override { return std::string(ToString(ScreenName::QUESTS)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnQuestAdded(Quest* quest);
    void ForwardCards();

    engine::Handle<QuestScreenItem> questScreenItemTemplate;
    engine::Handle<DailyQuestItem> dailyQuestItem;
    std::unique_ptr<QuestCardContainer> questContainer;
    engine::ConnectionGroup cardClicks;
    engine::ScopedConnection dailyClicks;
    engine::ScopedConnection questAdded;
};

}  // namespace canopy
