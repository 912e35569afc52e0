#include "game/creatures/spawning/AnimalSpawnerView.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"

namespace canopy {

AnimalSpawnerView* AnimalSpawnerView::Find() {
    if (Exists()) return Instance();
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<AnimalSpawnerView>() : nullptr;
}

void AnimalSpawnerView::Awake() {
    ComponentSingleton::Awake();
    // Points of scenes loaded before the spawner woke could not join it then.
    for (AnimalBehaviourView* point : GetRuntime().FindObjectsOfType<AnimalBehaviourView>(true)) Register(point);
}

void AnimalSpawnerView::Start() {
    connections += EventBus::GameInitializedSignal.Connect(this, &AnimalSpawnerView::OnGameInitialized);
}

void AnimalSpawnerView::OnDestroy() {
    connections.Reset();
    animalBehaviours.clear();
    ComponentSingleton::OnDestroy();
}

void AnimalSpawnerView::Register(AnimalBehaviourView* point) {
    if (point && std::find(animalBehaviours.begin(), animalBehaviours.end(), point) == animalBehaviours.end())
        animalBehaviours.push_back(point);
}

void AnimalSpawnerView::Unregister(AnimalBehaviourView* point) { std::erase(animalBehaviours, point); }

int AnimalSpawnerView::KindsWithFacts(const std::vector<const AnimalType*>& kinds) {
    return static_cast<int>(std::count_if(kinds.begin(), kinds.end(), [](const AnimalType* kind) { return kind->UnlockedFacts() != 0; }));
}

int AnimalSpawnerView::WaitSeconds(int kindsWithFacts) { return SPAWN_RATE / (std::max(kindsWithFacts, 0) + 1); }

void AnimalSpawnerView::OnGameInitialized() {
    const int attempts = KindsWithFacts(AnimalType::All());
    for (int i = 0; i < attempts; ++i) SpawnRandomAnimal();
    // Tied to the spawner, so the rounds end with its scene instead of outliving it.
    if (!routine.IsRunning()) routine = StartRoutine(SpawnRoutine());
}

engine::Routine AnimalSpawnerView::SpawnRoutine() {
    for (;;) {
        const int wait = WaitSeconds(KindsWithFacts(AnimalType::All()));
        if (wait > 0)
            co_await engine::WaitForSeconds{static_cast<float>(wait)};
        else
            co_await engine::NextFrame{};
        if (PlayerIdles()) SpawnRandomAnimal();
    }
}

bool AnimalSpawnerView::PlayerIdles() {
    const GameFSM* machine = GameFSM::Instance();
    return machine && dynamic_cast<const DefaultState*>(machine->CurrentState()) != nullptr;
}

bool AnimalSpawnerView::Shows(const AnimalType* type) const {
    return std::any_of(animalBehaviours.begin(), animalBehaviours.end(),
                       [type](const AnimalBehaviourView* point) { return point->CurrentAnimalType() == type; });
}

std::vector<AnimalBehaviourView*> AnimalSpawnerView::PointsFor(const AnimalType& type) const {
    std::vector<AnimalBehaviourView*> points;
    for (AnimalBehaviourView* point : animalBehaviours)
        if (point->IsAvailable() && point->Accepts(type.BehaviourType)) points.push_back(point);
    return points;
}

std::vector<const AnimalType*> AnimalSpawnerView::Candidates(const std::vector<const AnimalType*>& kinds) const {
    std::vector<const AnimalType*> candidates;
    for (const AnimalType* kind : kinds)
        if (kind->AllFactsDiscovered() && !Shows(kind) && !PointsFor(*kind).empty() &&
            std::find(candidates.begin(), candidates.end(), kind) == candidates.end())
            candidates.push_back(kind);
    return candidates;
}

AnimalBehaviourView* AnimalSpawnerView::SpawnRandomAnimal() {
    engine::Random& random = GetRuntime().RandomStream("animals");
    const AnimalType* kind = IListExtension::Random(Candidates(AnimalType::All()), random);
    if (!kind) return nullptr;
    AnimalBehaviourView* point = IListExtension::Random(PointsFor(*kind), random);
    point->SpawnAnimal(kind);
    return point;
}

AnimalBehaviourView* AnimalSpawnerView::FindBehaviourViewForSpotting(const AnimalType* type) const {
    if (!type) return nullptr;
    std::vector<AnimalBehaviourView*> points;
    for (AnimalBehaviourView* point : PointsFor(*type))
        if (point->CanBeUsedForSpotting()) points.push_back(point);
    return IListExtension::Random(points, GetRuntime().RandomStream("animals"));
}

}  // namespace canopy
