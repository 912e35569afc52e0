#pragma once
// The world's background: the main ambience event (music and rain layers),
// heard without a position, and the ocean event, moved every frame to the
// water nearest the camera. Both start when the game is initialized and fade
// out when the component ends.
//
// Authored fields: "soundpathAmbiance", "soundpathOceanAmbiance" (event paths).

#include <string>

#include "engine/audio/AudioEventInstance.h"
#include "game/services/ambience/AmbianceComponent.h"

namespace canopy {

class MainAmbiance : public AmbianceComponent {
public:
    std::string soundpathAmbiance;
    std::string soundpathOceanAmbiance;

    // Each starts once; a second call while it runs does nothing.
    void StartAmbianceAudio();
    void StartOceanAudio();
    void StopAmbianceAudio();
    void StopOceanAmbianceAudio();

    bool IsAmbianceInitialized() const { return isAmbianceInitialized; }
    bool IsOceanAmbianceInitialized() const { return isOceanAmbianceInitialized; }
    const engine::AudioEventInstance& OceanInstance() const { return soundEventInstanceOcean; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameInitialized() override;

    engine::AudioEventInstance soundEventInstanceAmbiance;
    engine::AudioEventInstance soundEventInstanceOcean;
    bool isAmbianceInitialized = false;
    bool isOceanAmbianceInitialized = false;
};

}  // namespace canopy
