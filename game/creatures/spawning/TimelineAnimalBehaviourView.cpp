/*
 * Rewinds and starts the animal's TimelinePlayer when the animal appears, then holds off its
 * removal while that player runs. The player is looked up afresh on each call, so no pointer to it
 * is kept here.
 */
#include "game/creatures/spawning/TimelineAnimalBehaviourView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/creatures/AnimalView.h"

namespace canopy {

engine::TimelinePlayer* TimelineAnimalBehaviourView::Director() const {
    const AnimalView* view = CurrentAnimalView();
    return view ? view->GetSceneObject().GetComponentInChildren<engine::TimelinePlayer>(true) : nullptr;
}

void TimelineAnimalBehaviourView::OnSpawned() {
    if (engine::TimelinePlayer* director = Director()) {
        director->SetTime(0.0f);
        director->Play();
    }
}

// Without an animal or a player nothing is left to wait for, so the answer is true.
bool TimelineAnimalBehaviourView::CanBeDespawned() const {
    const engine::TimelinePlayer* director = Director();
    return !director || !director->IsPlaying();
}

}  // namespace canopy
