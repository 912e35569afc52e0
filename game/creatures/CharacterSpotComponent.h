#pragma once
// A place in the scene where a character of one type idles. The idle state
// picks one of the type's switched-on spots at random; a spot may switch an
// animation flag on while the character stays, and may carry the character
// along (a moving platform) by parenting it.
//
// Authored fields: "type" (character type guid), "AnimationKey",
// "AnimationStateName", "SetCharacterAsChild".

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class BezierSplineComponent;
class CharacterType;

class CharacterSpotComponent : public engine::Component {
public:
    const CharacterType* Type() const { return type; }
    std::string AnimationKey;
    std::string AnimationStateName;
    bool SetCharacterAsChild = false;

    // The path the character walks at this spot: the first spline on the
    // spot or its switched-on descendants, or none.
    BezierSplineComponent* Spline() const;
    bool HasSpline() const { return Spline() != nullptr; }

    // A random switched-on spot of the type, or none.
    static CharacterSpotComponent* FindSpotForCharacter(const CharacterType* type);
    // Sends the type's character here, as a dialog does.
    void TeleportCharacterToSpot();

    void SetType(const CharacterType* spotType);
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unregister();

    const CharacterType* type = nullptr;
    bool registered = false;
    mutable engine::Handle<BezierSplineComponent> spline;
    mutable bool splineSearched = false;
    static inline std::unordered_map<const CharacterType*, std::vector<CharacterSpotComponent*>> spotDictionary;
};

}  // namespace canopy
