/*
 * Loads animal kinds from their assets and answers questions about their facts and names. Read
 * fills the fields and turns the authored behaviour name into its enum value, while the fact count
 * is fetched from the current world on each call. The fact terms are the one derived value kept,
 * built from the read fields on first use.
 */
#include "game/creatures/AnimalType.h"

#include <array>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Serves both directions, ToString and BehaviourTypeFromString. A new enum value needs a row here
// and a larger array size; without one ToString answers "None" for it and Read rejects its name.
constexpr std::array<std::pair<AnimalBehaviourType, std::string_view>, 8> BEHAVIOUR_NAMES = {{
    {AnimalBehaviourType::None, "None"},
    {AnimalBehaviourType::MovingOverGround, "MovingOverGround"},
    {AnimalBehaviourType::Flying, "Flying"},
    {AnimalBehaviourType::Particles, "Particles"},
    {AnimalBehaviourType::Fish, "Fish"},
    {AnimalBehaviourType::SugarGlider, "SugarGlider"},
    {AnimalBehaviourType::IdleOnGround, "IdleOnGround"},
    {AnimalBehaviourType::Butterflies, "Butterflies"},
}};

}  // namespace

std::vector<const AnimalType*> AnimalType::All() {
    return engine::Runtime::Current().Assets().LoadAll<AnimalType>(RESOURCE_FOLDER);
}

int AnimalType::UnlockedFacts() const {
    const auto& world = World::Instance();
    return world ? world->AnimalFactTracker.GetAmount(this) : 0;
}

const std::vector<std::string>& AnimalType::FactTerms() const {
    // A flag marks the cache as built, so an empty result is remembered too. The fields must be
    // final before the first call, since later changes to factTermsBase or factsAmount do not
    // reach the cache.
    if (!factTermsBuilt) {
        factTermsBuilt = true;
        for (int n = 1; n <= factsAmount; ++n)
            factTermsCache.push_back(FACT_TERM_PREFIX + factTermsBase + "0" + std::to_string(n));
    }
    return factTermsCache;
}

std::string AnimalType::LocalizedTitle() const { return Localization::GetTranslation(NameKey); }

std::string_view AnimalType::ToString(AnimalBehaviourType type) {
    for (const auto& [value, name] : BEHAVIOUR_NAMES)
        if (value == type) return name;
    return "None";
}

std::optional<AnimalBehaviourType> AnimalType::BehaviourTypeFromString(std::string_view name) {
    for (const auto& [value, text] : BEHAVIOUR_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

void AnimalType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    IsFullyUnlockedOnStart = reader.Value(data, "IsFullyUnlockedOnStart", false);
    ViewTemplate = reader.Value(data, "ViewTemplate", "");
    // The default is the name of the current value, so an asset without this key keeps its
    // BehaviourType. An unknown name is reported and also leaves the value as it was.
    const std::string behaviour = reader.Value(data, "BehaviourType", std::string(ToString(BehaviourType)));
    if (const auto parsed = BehaviourTypeFromString(behaviour))
        BehaviourType = *parsed;
    else
        reader.Error("BehaviourType", "unknown behaviour type '" + behaviour + "'");
    NameKey = reader.Value(data, "NameKey", "");
    sprite = reader.Value(data, "sprite", "");
    factTermsBase = reader.Value(data, "factTermsBase", "");
    factsAmount = reader.Value(data, "factsAmount", 4);
    soundpathEncyclopediaAnimalSound = reader.Value(data, "soundpathEncyclopediaAnimalSound", "");
}

}  // namespace canopy
