/*
 * Advances the scaled and unscaled clocks by one frame, treating a negative frame length as zero
 * so neither runs backwards.
 */
#include "engine/core/FrameTime.h"

namespace engine {

void FrameTime::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime = unscaledSeconds < 0.0f ? 0.0f : unscaledSeconds;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    realtime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace engine
