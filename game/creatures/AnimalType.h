#pragma once
// The data asset of one animal kind of the rainforest: its encyclopedia
// entry (title, picture, sound, fact terms) and how it is staged in the
// world. How many of its facts the player found lives in the world's fact
// tracker; the type only reads it. Authored under the resource folder
// "Animals".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/world/IFactable.h"

namespace canopy {

// How an animal is staged in the world; matched against the kinds a spawn
// point accepts. None: never shown. Saved and authored by name.
enum class AnimalBehaviourType {
    None = 0,
    MovingOverGround = 1,
    Flying = 2,
    Particles = 3,
    Fish = 4,
    SugarGlider = 5,
    IdleOnGround = 6,
    Butterflies = 7,
};

class AnimalType : public SerializableType, public IFactable {
public:
    static constexpr const char* RESOURCE_FOLDER = "Animals";
    static constexpr const char* FACT_TERM_PREFIX = "Facts/Animals/";

    bool IsFullyUnlockedOnStart = false;
    // The template (under content/Templates/) copied when the animal spawns.
    std::string ViewTemplate;
    AnimalBehaviourType BehaviourType = AnimalBehaviourType::None;
    // Translation term of the animal's name.
    std::string NameKey;
    std::string sprite;
    // Middle part of the fact terms, e.g. "AsianForestTurtle".
    std::string factTermsBase;
    int factsAmount = 4;
    std::string soundpathEncyclopediaAnimalSound;

    // Every animal type under "Animals", in resource path order.
    static std::vector<const AnimalType*> All();

    // Facts found so far, from the world's fact tracker; 0 without a world
    // or a record.
    int UnlockedFacts() const override;
    int TotalFacts() const override { return factsAmount; }
    bool AllFactsDiscovered() const { return UnlockedFacts() >= factsAmount; }
    bool IsUnlocked() const { return UnlockedFacts() > 0; }
    bool HasBehaviour() const { return BehaviourType != AnimalBehaviourType::None; }
    // "Facts/Animals/<factTermsBase>0<n>" for n from 1 to factsAmount, built
    // on first use and kept.
    const std::vector<std::string>& FactTerms() const override;
    std::string LatinNameKey() const { return NameKey + "/Latin"; }

    // encyclopedia entry
    std::string FactableName() const override { return Name(); }
    std::string LocalizedTitle() const override;
    std::string FactableSprite() const override { return sprite; }
    std::string SoundPath() const override { return soundpathEncyclopediaAnimalSound; }

    static std::string_view ToString(AnimalBehaviourType type);
    static std::optional<AnimalBehaviourType> BehaviourTypeFromString(std::string_view name);

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable std::vector<std::string> factTermsCache;
    mutable bool factTermsBuilt = false;
};

}  // namespace canopy
