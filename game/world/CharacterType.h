#pragma once
// The data asset of a character; also an encyclopedia entry whose four facts
// are always unlocked.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/world/IFactable.h"

namespace engine {
class SceneReadContext;
}

namespace canopy {

class CharacterType : public SerializableType, public IFactable {
public:
    static constexpr const char* RESOURCE_FOLDER = "Characters";
    static constexpr int FACT_COUNT = 4;

    std::string Title;
    std::string Icon;
    std::string IconBackgroundColor;
    int UnlocksAtLevel = 1;
    std::string ViewTemplate;
    std::string SoundpathDialog;
    std::string SoundpathInteraction;
    int MovementMask = -1;
    std::string PolaroidPortrait;
    std::string factTermsBase;

    std::string Sprite() const { return Icon; }
    std::string Description() const;

    // encyclopedia entry
    std::string FactableName() const override { return Name(); }
    std::string LocalizedTitle() const override;
    std::string FactableSprite() const override { return PolaroidPortrait; }
    std::string SoundPath() const override { return SoundpathInteraction; }
    const std::vector<std::string>& FactTerms() const override;
    int UnlockedFacts() const override { return FACT_COUNT; }
    int TotalFacts() const override { return FACT_COUNT; }

    static std::vector<const CharacterType*> All();
    // The character type a scene component's field names by guid; none for
    // an empty field, an authoring error for a guid of no character type.
    static const CharacterType* FromField(const nlohmann::json& fields, const char* field,
                                          engine::SceneReadContext& context);

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable std::vector<std::string> factTerms;
};

}  // namespace canopy
