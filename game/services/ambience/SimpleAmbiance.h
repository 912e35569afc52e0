#pragma once
// An area's looping ambience: starts at its own place when the game is
// initialized, then follows the point of its audio volume nearest the camera
// every frame; fades out when the component ends.
//
// Authored fields: "ambienceVolume" (path of an object with an AudioVolume),
// "soundpathAmbiance" (event path).

#include <string>

#include "engine/audio/AudioEventInstance.h"
#include "engine/scene/Object.h"
#include "game/services/ambience/AmbianceComponent.h"

namespace canopy {

class AudioVolume;

class SimpleAmbiance : public AmbianceComponent {
public:
    engine::Handle<AudioVolume> ambienceVolume;
    std::string soundpathAmbiance;

    bool IsInitialized() const { return isInitialized; }
    const engine::AudioEventInstance& Instance() const { return soundEventInstance; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameInitialized() override;

    engine::AudioEventInstance soundEventInstance;
    bool isInitialized = false;
};

}  // namespace canopy
