/*
 * Keeps one table, shared by the spots, from character type to the spots filed under it, and picks
 * among them at random. Reading the authored fields files a spot through SetType, Awake files one
 * that has not been filed yet, and destruction takes it out. Idle characters draw from this table,
 * while TeleportCharacterToSpot works the other way and sends the type's view here by switching
 * its state machine.
 */
#include "game/creatures/CharacterSpotComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/BezierSplineComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewTeleportToSpotState.h"
#include "game/world/CharacterType.h"

namespace canopy {

CharacterSpotComponent* CharacterSpotComponent::FindSpotForCharacter(const CharacterType* type) {
    const auto found = spotDictionary.find(type);
    if (found == spotDictionary.end()) return nullptr;
    std::vector<CharacterSpotComponent*> open;
    for (CharacterSpotComponent* spot : found->second)
        if (spot->GetSceneObject().ActiveInHierarchy()) open.push_back(spot);
    if (open.empty()) return nullptr;
    // The upper bound is exclusive: three open spots give an index from 0 to 2.
    const int index = engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(open.size()));
    return open[static_cast<std::size_t>(index)];
}

// Searched on first use: the spot's children may be built after it.
BezierSplineComponent* CharacterSpotComponent::Spline() const {
    if (!splineSearched) {
        // Set before the search, so a spot without a spline is not searched again on every call.
        splineSearched = true;
        spline = GetSceneObject().GetComponentInChildren<BezierSplineComponent>(false);
    }
    return spline.Get();
}

void CharacterSpotComponent::TeleportCharacterToSpot() {
    CharacterView* view = CharacterView::FindView(type, true);
    if (view && view->FSM()) view->FSM()->GotoState<CharacterViewTeleportToSpotState>(view, this);
}

void CharacterSpotComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    SetType(CharacterType::FromField(fields, "type", context));
    context.Read(fields, "AnimationKey", AnimationKey);
    context.Read(fields, "AnimationStateName", AnimationStateName);
    context.Read(fields, "SetCharacterAsChild", SetCharacterAsChild);
}

// Fields are read after the component is created, so the spot files itself
// under its type once it has one.
void CharacterSpotComponent::SetType(const CharacterType* spotType) {
    // Must come before the type changes, because Unregister finds the list by the current type. It
    // also keeps a repeated call from filing the spot twice.
    Unregister();
    type = spotType;
    spotDictionary[type].push_back(this);
    registered = true;
}

void CharacterSpotComponent::Awake() {
    // A spot that was never given a type is filed under the null type.
    if (!registered) SetType(type);
}

void CharacterSpotComponent::Unregister() {
    if (!registered) return;
    auto& spots = spotDictionary[type];
    spots.erase(std::remove(spots.begin(), spots.end(), this), spots.end());
    registered = false;
}

void CharacterSpotComponent::OnDestroy() { Unregister(); }

}  // namespace canopy
