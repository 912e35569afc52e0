/*
 * Adds up real time in Update, turns it into an index with FrameAt, and has Show leave just that
 * child active. Update does nothing until Play has run, from Awake or a caller.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <numeric>

#include "engine/core/FrameTime.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void VideoPlayer::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "frameSeconds", frameSeconds);
    context.Read(fields, "playbackSpeed", playbackSpeed);
    context.Read(fields, "playOnAwake", playOnAwake);
}

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

double VideoPlayer::Length() const {
    return std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0,
                           [](double sum, float seconds) { return sum + std::max(0.0f, seconds); });
}

void VideoPlayer::Play() {
    playing = true;
    time = 0.0;
    Show(FrameAt(0.0));
}

// With 2.5, 2.5 and 3 the pictures end at 2.5, 5 and 8, so 2.5 gives index 1. Times past the end
// give the last index, and an empty list gives -1.
int VideoPlayer::FrameAt(double seconds) const {
    double end = 0.0;
    for (std::size_t i = 0; i < frameSeconds.size(); ++i) {
        end += std::max(0.0f, frameSeconds[i]);
        if (seconds < end) return static_cast<int>(i);
    }
    return static_cast<int>(frameSeconds.size()) - 1;
}

void VideoPlayer::Show(int index) {
    frame = index;
    const auto& children = GetSceneObject().Children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) == index);
}

void VideoPlayer::Update() {
    if (!playing) return;
    // A negative or non-finite speed holds the clip still.
    const float speed = std::isfinite(playbackSpeed) ? std::max(0.0f, playbackSpeed) : 0.0f;
    time += static_cast<double>(GetRuntime().Time().UnscaledDeltaTime()) * speed;
    const int index = FrameAt(time);
    if (index != frame) Show(index);
    if (time < Length()) return;
    // Cleared before the event, so a listener can call Play to loop.
    playing = false;
    EndReached.Invoke(*this);
}

}  // namespace engine
