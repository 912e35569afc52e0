#pragma once
// Plays authored clips of timed tracks on scene objects: a track switches
// its target on for a span, or moves, scales or tints it (the renderer's
// colour, so batching is kept) from one value to another over a span.
// The play head is set and read in seconds or as a fraction of the clip;
// at speed 0 the clip stands frozen where it is. A finished clip stops on
// its last frame.
//
// A "Behaviour" track runs code instead: its "clip" names a kind of the
// runtime's TimelineBehaviours, told to play as the play head enters the
// span while the clip plays (a jump of the play head tells none).
//
// Authored fields: "clips": [{"name", "tracks": [{"target" (path; none:
// this object), "kind": "Active" | "Position" | "Scale" | "Color" |
// "Behaviour", "start", "end" (seconds), "from", "to" (vectors or colours),
// "clip" and the clip kind's own fields}]}], "playOnStart" (false).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TimelineBehaviour.h"

namespace engine {

class SceneObject;

class TimelinePlayer : public Component {
public:
    enum class TrackKind { Active, Position, Scale, Color, Behaviour };

    struct Track {
        Handle<SceneObject> target;
        TrackKind kind = TrackKind::Active;
        float start = 0.0f;
        float end = 0.0f;
        Vector4 from{0.0f};
        Vector4 to{0.0f};
        // A target was given (authored, or seen alive once): once it is gone
        // the track is skipped rather than moving this object.
        bool hasTarget = false;
        // A Behaviour track's running clip; shared by copies of the player.
        std::shared_ptr<TimelineBehaviour> behaviour{};
    };

    struct Clip {
        std::string name;
        std::vector<Track> tracks;
        // The end of the latest track.
        float Duration() const;
    };

    std::vector<Clip> clips;
    bool playOnStart = false;
    float speed = 1.0f;

    // Makes the named clip current; false (and unchanged) when there is none.
    bool Select(const std::string& clipName);
    // Plays the current clip on from the play head.
    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    // Moves the play head and shows the clip there at once.
    void SetTime(float seconds);
    void SetNormalizedTime(float fraction);
    float Time() const { return time; }
    const Clip* CurrentClip() const;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    void ApplyTrack(const Track& track, SceneObject& object) const;
    void PlayBehavioursEntered(float from, float to);

    std::size_t current = 0;
    float time = 0.0f;
    bool playing = false;
};

}  // namespace engine
