#pragma once
// Introduces every new quest, one popup after the other; a quest counts as
// introduced once shown. A continue in the first half second after a show is
// ignored, so a double tap skips nothing.

#include "engine/core/ScopedConnection.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Quest;
class World;

class QuestUnlockedState : public AbstractState {
public:
    static constexpr float MIN_SHOW_TIME = 0.5f;

    // The first quest of the world's list still new; none when there is none.
    static Quest* FirstNewQuest(const World& world);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void ShowNextNewQuest();
    void OnContinueClicked();

    float timeSinceLastQuestShow = 0.0f;
    engine::ScopedConnection continueClick;
};

}  // namespace canopy
