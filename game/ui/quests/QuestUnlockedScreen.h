#pragma once
// The new-quest popup: the card of a quest that has just started, shown a
// moment after the popup itself; any of its overlay buttons continues.
//
// Nodes: "Card" (a QuestScreenItem), "Title", and the overlay buttons
// "Background" and "ContinueButton".

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class AnimatedButton;
class Quest;
class QuestScreenItem;

class QuestUnlockedScreen : public AbstractScreen<QuestUnlockedScreen> {
public:
    Signal<> ContinueClickedSignal;

    // authored
    float questItemShowDelay = 0.3f;

    void Setup(Quest* quest);
    QuestScreenItem* Card() const { return questItem.Get(); }

    std::string GetScreenName() const override { return std::string(ToString(ScreenName::NEW_QUEST)); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    engine::Handle<QuestScreenItem> questItem;
    engine::Handle<AnimatedButton> overlayButtons[2];
    engine::ConnectionGroup buttonClicks;
    engine::RoutineHandle showCard;
};

}  // namespace canopy
