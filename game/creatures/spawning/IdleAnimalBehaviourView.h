#pragma once
// A spawn point where the animal just stands, mirrored half of the time.
//
// Authored field: "canBeMirrored" (true), besides the spawn point's.

#include "game/creatures/spawning/AnimalBehaviourView.h"

namespace canopy {

class IdleAnimalBehaviourView : public AnimalBehaviourView {
public:
    bool canBeMirrored = true;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnSpawned() override;
};

}  // namespace canopy
