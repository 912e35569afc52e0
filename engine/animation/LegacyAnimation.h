#pragma once
// A plain animation player without states: one procedural clip, played,
// rewound and stopped by code. Stopping leaves the pose where it is.
//
// Authored fields: "clip" (a ProceduralClip record), "length" (seconds of
// one loop, 1), "loop" (true), "playAutomatically" (false).

#include "engine/animation/ClipBindings.h"
#include "engine/scene/Component.h"

namespace engine {

class LegacyAnimation : public Component {
public:
    float length = 1.0f;
    bool loop = true;
    bool playAutomatically = false;

    void SetClip(ProceduralClip clip);
    // Rewinds and plays.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    // Seconds since the last Play.
    float Time() const { return time; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Start() override;
    void Update() override;

private:
    ClipBindings clip;
    bool playing = false;
    float time = 0.0f;
};

}  // namespace engine
