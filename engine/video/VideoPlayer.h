#pragma once
// Plays a clip: a sequence of pictures, each a child object of the player
// shown for its seconds while the others are hidden. The pictures are drawn
// by the engine like anything else (shapes seen by a camera, cards on a
// canvas), so a clip needs no video file.
//
//   { "$type": "VideoPlayer", "frameSeconds": [2.5, 2.5, 3], "playbackSpeed": 1 }
//
// Time runs on the real clock, scaled by playbackSpeed. When the last
// picture's time is up, playing stops on it and EndReached is raised once.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class VideoPlayer : public Component {
public:
    // Seconds of each child, in order; children beyond the list are never shown.
    std::vector<float> frameSeconds;
    float playbackSpeed = 1.0f;
    bool playOnAwake = false;

    UiEvent<VideoPlayer&> EndReached;

    // From the start; shows the first picture.
    void Play();
    // Stops where it is, the picture left as it is.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    double Time() const { return time; }
    double Length() const;
    // The shown picture's index, or -1 before the clip was played.
    int CurrentFrame() const { return frame; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    int FrameAt(double seconds) const;
    void Show(int index);

    bool playing = false;
    double time = 0.0;
    int frame = -1;
};

}  // namespace engine
