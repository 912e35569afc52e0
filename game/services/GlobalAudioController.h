#pragma once
// Feeds the camera's zoom and the rain into the sound mix every frame, once
// the game has started: the global parameters "sd_param_cameraZoomLevel" and
// "sd_param_rain". One in the world scene.

#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"

namespace canopy {

class GlobalAudioController : public engine::Component {
public:
    bool IsGameInitialized() const { return isGameInitialized; }
    // The id of the global parameter of that name; throws std::runtime_error
    // naming the lookup's result when the sound content lacks it.
    static engine::AudioParameterId LookUpGlobalParameterID(const std::string& name);

protected:
    // Throws when a parameter is missing; it keeps the ids it found.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool isGameInitialized = false;
    engine::AudioParameterId parameterIDZoomLevel = 0;
    engine::AudioParameterId parameterIDRainLevel = 0;
    engine::ConnectionGroup subscriptions;
};

}  // namespace canopy
