#pragma once
// A spawn point whose animal plays the sequence of its own template (its
// TimelinePlayer); it is never removed in the middle of it.

#include "game/creatures/spawning/AnimalBehaviourView.h"

namespace engine {
class TimelinePlayer;
}

namespace canopy {

class TimelineAnimalBehaviourView : public AnimalBehaviourView {
public:
    bool CanBeDespawned() const override;

protected:
    void OnSpawned() override;

private:
    engine::TimelinePlayer* Director() const;
};

}  // namespace canopy
