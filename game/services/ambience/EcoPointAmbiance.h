#pragma once
// The ambience of one eco point: a loop whose green level ("sd_param_greenLevel")
// is 1 once the area is green, following its audio volume's point nearest the
// camera, and a second loop that plays while the eco point can be transformed
// (available and out of the fog), made anew each time it starts.
//
// On start it moves its object two levels up, out of the eco point, keeping
// its world position.
//
// Authored fields: "ecoPointView" (path of the eco point), "ambienceVolume"
// (path of an object with an AudioVolume), "soundpathAmbience",
// "soundpathTransformationReady" (event paths).

#include <string>

#include "engine/audio/AudioEventInstance.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/services/ambience/AmbianceComponent.h"

namespace canopy {

class AudioVolume;
class EcoPointView;

class EcoPointAmbiance : public AmbianceComponent {
public:
    // Whether the transformation-ready loop belongs to a view in this state.
    static bool ShouldPlayTransformationReady(const EcoPointView* view);

    engine::Handle<EcoPointView> ecoPointView;
    engine::Handle<AudioVolume> ambienceVolume;
    std::string soundpathAmbience;
    std::string soundpathTransformationReady;

    bool IsInitialized() const { return isInitialized; }
    bool IsTransformationReadyPlaying() const { return isSoundEventInstanceTransformationReadyPlaying; }
    bool ListensToEcoPoint() const { return greenListener.Connected() || stateListener.Connected(); }
    const engine::AudioEventInstance& AmbienceInstance() const { return soundEventInstanceAmbience; }
    const engine::AudioEventInstance& TransformationReadyInstance() const { return soundEventInstanceTransformationReady; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameInitialized() override;
    void OnGreen();
    void UpdateTransformationReady();
    void StartTransformationReady();
    void StopTransformationReady();
    bool AreaIsGreen() const;
    void MoveTwoLevelsUp();

    engine::AudioEventInstance soundEventInstanceAmbience;
    engine::AudioEventInstance soundEventInstanceTransformationReady;
    bool isInitialized = false;
    bool isSoundEventInstanceTransformationReadyPlaying = false;
    engine::ScopedConnection greenListener;
    engine::ScopedConnection stateListener;
};

}  // namespace canopy
