/*
 * Walks the authored list of fact collections to answer questions about the encyclopedia as a
 * whole. Its queries go through All, which reads the loaded library and drops null entries.
 * GetNextUndiscoveredAnimalType stops at the first collection with an unfinished animal, and
 * UnlockNextFact takes that animal, raises its tracked facts and announces it.
 */
#include "game/goals/FactablesLibrary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/goals/FactablesCollection.h"
#include "game/world/World.h"

namespace canopy {

const FactablesLibrary* FactablesLibrary::Instance() {
    return engine::Runtime::Current().Assets().Load<FactablesLibrary>(RESOURCE_PATH);
}

std::vector<const FactablesCollection*> FactablesLibrary::All() {
    std::vector<const FactablesCollection*> listed;
    if (const FactablesLibrary* library = Instance())
        for (const FactablesCollection* collection : library->collections)
            if (collection) listed.push_back(collection);
    return listed;
}

const AnimalType* FactablesLibrary::GetNextUndiscoveredAnimalType() {
    // Order matters: a later collection is not looked at while an earlier one still has an animal
    // with facts left.
    for (const FactablesCollection* collection : All())
        if (const AnimalType* animal = collection->GetRandomUndiscoveredAnimalType()) return animal;
    return nullptr;
}

bool FactablesLibrary::IsAnyRewardPending() {
    for (const FactablesCollection* collection : All())
        if (collection->IsRewardPending()) return true;
    return false;
}

const AnimalType* FactablesLibrary::UnlockNextFact() {
    const auto& world = World::Instance();
    const AnimalType* animal = world ? GetNextUndiscoveredAnimalType() : nullptr;
    if (!animal) return nullptr;
    world->AnimalFactTracker.AddAmount(animal, animal->factsAmount);
    world->AnimalFactTracker.CheckChanges(animal);
    // Dispatched after the tracker is updated, because listeners such as the encyclopedia
    // achievement ask the animal whether its facts are complete.
    EventBus::AnimalCollectedSignal.Dispatch(animal);
    return animal;
}

void FactablesLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.ReferenceList(data, "collections", collections);
}

}  // namespace canopy
