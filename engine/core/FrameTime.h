#pragma once
// The time of the current frame, as the runtime advances it.
//
// Game (scaled) time stops with a time scale of 0; real (unscaled) time does
// not. Both are driven by the frames, so a headless run with fixed frames is
// repeatable.

#include <cstdint>

namespace engine {

class FrameTime {
public:
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    std::int64_t FrameCount() const { return frameCount; }
    // Game seconds since start.
    double Time() const { return time; }
    // Real seconds since start.
    double RealtimeSinceStartup() const { return realtime; }

    // Called by the runtime at the start of each frame.
    void BeginFrame(float unscaledSeconds);

private:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    double time = 0.0;
    double realtime = 0.0;
};

}  // namespace engine
