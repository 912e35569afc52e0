#pragma once
// The event layer the game plays its sounds through: authored events by path
// ("event:/UI/ui_click"), one-shots and instances, instance and global
// parameters, buses whose volume a global parameter sets, over one backend.
// The runtime owns one (Runtime::Audio()), updates it once a frame and puts
// its listener at the main camera.
//
// The events are authored in content/Audio/Events.json:
//   {
//     "buses": { "music": "sd_param_global_volume_music", ... },   bus -> global volume parameter
//     "parameters": {                                                global parameters
//       "sd_param_rain": { "default": 0, "minimum": 0, "maximum": 1, "seekSpeed": 0.5 }, ... },
//     "events": {
//       "event:/UI/ui_click": {
//         "description": "why it exists, for the next sound designer",
//         "bus": "sfx",                 a key of "buses"; its parameter scales the event
//         "volume": 0.7,                default 1
//         "pitch": [0.95, 1.05],        a random pitch in the range; default [1, 1]
//         "spatial": false,             default true: placed in the world, fading with distance
//         "minDistance": 10, "maxDistance": 80,
//         "loop": false,                looped events play until stopped
//         "fadeOut": 0.5,               seconds a stop with fade-out takes; default 0.5
//         "parameters": { "sd_param_greenLevel": { "default": 0, "seekSpeed": 0.5 } },
//         "clips": ["UI/click_a.ogg", "UI/click_b.ogg"],         one picked at random per start
//         "layers": [                   instead of "clips": several clips heard together
//           { "clips": ["Ambience/forest.ogg"], "volume": 1, "bus": "ambience",
//             "volumeBy": "sd_param_rain", "invert": false } ] } } }
//   Clip paths are relative to content/Audio/. A layer's "bus" overrides the event's. A layer with
//   "volumeBy" is scaled by that parameter's value (instance parameter first, else global), or by
//   1 - value with "invert"; its value is clamped to [0, 1] for the scale.
// Unknown events answer ERR_EVENT_NOTFOUND (logged once per path) and play nothing; every path asked
// for is still counted in Requested() (an unknown instance when it is created, as it never starts).
// Authoring errors (unknown bus or parameter, missing clip file, bad pitch range, a field of the wrong
// kind or not of the table) are reported and the entry played without what is wrong. A bus parameter
// not under "parameters" is 1 by default and jumps to what is set.
//
// Update() is the only place voices end: it frees released instances once silent, so a long run
// keeps only the instances still held or playing.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Math.h"

namespace engine {

class ContentErrors;
class Random;
class SceneObject;
struct AudioEventDefinition;
class AudioEventPlayback;

class AudioSystem {
public:
    // A null backend until one is set.
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Stops what plays on the old backend.
    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend; }
    // Random clips and pitches draw from random (the runtime's "audio" stream), which must outlive
    // this; until then from a generator of its own.
    void UseRandom(Random& random);

    // Reads audioRoot/Events.json; authoring errors go to errors, file and field named. False when the
    // file cannot be read (no events then).
    bool LoadEvents(const std::filesystem::path& audioRoot, ContentErrors& errors);
    // The same from a document already read (tests).
    bool LoadEvents(const nlohmann::json& document, const std::filesystem::path& audioRoot, ContentErrors& errors);
    const std::filesystem::path& AudioRoot() const { return audioRoot; }

    // A one-shot is an instance released at once; a looped event plays its clip once this way.
    AudioResult PlayOneShot(const std::string& path, const Vector3& position);
    // Follows the object while it plays; stays where it was last once the object is gone.
    AudioResult PlayOneShotAttached(const std::string& path, const SceneObject& object);
    AudioResult CreateInstance(const std::string& path, AudioEventInstance& out);
    AudioResult GetEventDescription(const std::string& path, AudioEventDescription& out) const;

    // Global parameters.
    AudioResult GetParameterDescriptionByName(const std::string& name, AudioParameterDescription& out) const;
    AudioResult SetParameterByID(AudioParameterId id, float value, bool ignoreSeekSpeed = false);
    // Unknown names are kept too, so content that reads them later finds them.
    AudioResult SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed = false);
    // The current (seeking) value; fallback for a name never set nor authored.
    float GlobalParameter(const std::string& name, float fallback = 0.0f) const;

    void SetListener(const Vector3& position, const Quaternion& rotation);
    // Seeks parameters, applies volumes and positions, ends stopped and faded voices, frees released
    // instances; real (unscaled) seconds.
    void Update(float realSeconds);

    // How often each path was asked for (one-shots and instance starts), known or not.
    const std::map<std::string, int>& Requested() const { return requested; }
    // The last paths asked for, in order (the latest REQUEST_LOG_SIZE).
    static constexpr std::size_t REQUEST_LOG_SIZE = 1024;
    const std::deque<std::string>& RequestLog() const { return requestLog; }
    void ClearRequestLog() { requestLog.clear(); }
    std::size_t LiveInstanceCount() const;

private:
    friend class AudioEventInstance;
    struct State;

    std::shared_ptr<AudioBackend> backend;
    std::unique_ptr<State> state;
    std::filesystem::path audioRoot;
    std::map<std::string, int> requested;
    std::deque<std::string> requestLog;
    void NoteRequest(const std::string& path);
    // Null for an unknown path (logged once).
    std::shared_ptr<const AudioEventDefinition> FindEvent(const std::string& path) const;
    AudioEventPlayback& AddInstance(std::shared_ptr<const AudioEventDefinition> event);
};

}  // namespace engine
