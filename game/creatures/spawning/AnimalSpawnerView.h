#pragma once
// The scene's list of animal spawn points. From the game-initialized signal
// on, it puts a random fully known animal that no point shows yet on a free
// point that takes it: once per kind with facts at once, then every
// SPAWN_RATE / (kinds with facts + 1) whole seconds while the player idles.
// The spotting and returned-animal states ask it for a point of their own.

#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "game/core/ComponentSingleton.h"

namespace canopy {

class AnimalBehaviourView;
class AnimalType;

class AnimalSpawnerView : public ComponentSingleton<AnimalSpawnerView> {
public:
    static constexpr int SPAWN_RATE = 75;

    // The spawner of the loaded scenes, or none; never reports.
    static AnimalSpawnerView* Find();

    const std::vector<AnimalBehaviourView*>& AnimalBehaviours() const { return animalBehaviours; }
    void Register(AnimalBehaviourView* point);
    void Unregister(AnimalBehaviourView* point);

    // One attempt; the point used, or none.
    AnimalBehaviourView* SpawnRandomAnimal();
    AnimalBehaviourView* FindBehaviourViewForSpotting(const AnimalType* type) const;
    // Fully known kinds that no point shows and some free point takes, in AnimalType::All's order.
    std::vector<const AnimalType*> Candidates(const std::vector<const AnimalType*>& kinds) const;
    // Free points that take the kind.
    std::vector<AnimalBehaviourView*> PointsFor(const AnimalType& type) const;
    // Whole seconds between rounds for the number of kinds with facts.
    static int WaitSeconds(int kindsWithFacts);
    static int KindsWithFacts(const std::vector<const AnimalType*>& kinds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameInitialized();
    engine::Routine SpawnRoutine();
    bool Shows(const AnimalType* type) const;
    static bool PlayerIdles();

    std::vector<AnimalBehaviourView*> animalBehaviours;
    engine::ConnectionGroup connections;
    engine::RoutineHandle routine;
};

}  // namespace canopy
