#pragma once
// What one event instance is doing: its voices (one per layer), its own
// parameters, where it is heard and how far a fade-out has come.
// Internal to engine/audio: AudioSystem keeps these and AudioEventInstance
// handles point at them.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEventTable.h"
#include "engine/audio/AudioParameterSet.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Random;
class SceneObject;

class AudioEventPlayback {
public:
    explicit AudioEventPlayback(std::shared_ptr<const AudioEventDefinition> event);

    const AudioEventDefinition& Event() const { return *event; }
    AudioParameterSet& Parameters() { return parameters; }
    const AudioParameterSet& Parameters() const { return parameters; }

    // Starts afresh: a clip per layer and a pitch drawn anew, any fade-out dropped. A released
    // instance (a one-shot) does not loop.
    void Start(AudioBackend& backend, Random& random, const AudioParameterSet& globals);
    void Stop(AudioBackend& backend, AudioStopMode mode);
    void Release() { released = true; }
    void PlaceAt(const Vector3& point);
    // Follows the object from now on; stays where it was last once the object is gone.
    void Follow(const SceneObject& object);

    // Seeks the own parameters, follows, fades, sets every voice's volume and
    // notices voices that have played through.
    void Update(AudioBackend& backend, float realSeconds, const AudioParameterSet& globals);
    // Started and not yet stopped, played through or faded out.
    bool IsPlaying() const { return playing; }
    // Released and silent: the system may forget it.
    bool IsFinished() const { return released && !playing; }

private:
    std::shared_ptr<const AudioEventDefinition> event;
    AudioParameterSet parameters;
    // One per layer while playing; 0 for a clip the backend could not play.
    std::vector<VoiceId> voices;
    Vector3 position{0.0f};
    Handle<const SceneObject> followed;
    bool playing = false;
    bool released = false;
    bool fadingOut = false;
    // 1 until a fade-out begins, then down to 0.
    float fade = 1.0f;

    float LayerVolume(const AudioLayerDefinition& layer, const AudioParameterSet& globals) const;
    float ParameterValue(const std::string& name, const AudioParameterSet& globals) const;
    void ApplyVolumes(AudioBackend& backend, const AudioParameterSet& globals);
    void ApplyPosition(AudioBackend& backend);
    void StopVoices(AudioBackend& backend);
    bool AnyVoicePlays(const AudioBackend& backend) const;
};

}  // namespace engine
