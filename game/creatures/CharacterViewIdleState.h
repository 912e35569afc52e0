#pragma once
// A character without a job: now and then, while no camera sees it and no
// dialog runs, it teleports to a random spot of its type.

#include <string>

#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class CharacterSpotComponent;
class CharacterView;

class CharacterViewIdleState : public AbstractState {
public:
    static constexpr int MIN_IDLE_SECONDS = 5;
    static constexpr int MAX_IDLE_SECONDS = 9;

    CharacterSpotComponent* Spot() const { return spot.Get(); }
    float IdleTime() const { return idleTime; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void SearchSpot();

    CharacterView* characterView = nullptr;
    float idleTime = 0.0f;
    engine::Handle<CharacterSpotComponent> spot;
    std::string animationKey;
};

}  // namespace canopy
