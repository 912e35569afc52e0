#pragma once
// A character walking a spot's path: it loops along the path (jumping from
// one end to the other on an open path), stops for a few seconds now and
// then, and leaves the path only while standing unseen.

#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class CharacterSpotComponent;
class CharacterView;

class CharacterViewWalkingState : public AbstractState {
public:
    bool IsMoving() const { return isMoving; }
    bool HasTeleported() const { return hasTeleported; }
    float SplinePosition() const { return splinePosition; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void PlaceAt(float t);

    CharacterView* characterView = nullptr;
    engine::Handle<CharacterSpotComponent> spot;
    float splinePosition = 0.0f;
    bool hasTeleported = false;
    float walkTime = 0.0f;
    bool isMoving = false;
    bool inverseDirection = false;
    float splineLength = 0.0f;
};

}  // namespace canopy
