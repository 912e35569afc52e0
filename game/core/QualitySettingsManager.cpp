/*
 * Samples the frame rate each frame once the warm-up has passed, and switches to the low quality
 * level when the average over a full history is too low.
 */
#include "game/core/QualitySettingsManager.h"

#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

void QualitySettingsManager::Start() {
    engine::Log::Info("QualitySettingsManager: Current quality level setting is " +
                      std::to_string(GetRuntime().QualityLevel()));
}

void QualitySettingsManager::Update() {
    if (prewarmTime < PREWARM_TIME) {
        prewarmTime += GetRuntime().Time().DeltaTime();
        return;
    }
    CalculateAverageFrameRate();
    AdjustQualitySettings();
}

void QualitySettingsManager::CalculateAverageFrameRate() {
    const float delta = GetRuntime().Time().DeltaTime();
    // A frame of no time (paused game) says nothing about the frame rate.
    if (!(delta > 0.0f)) return;
    // The average is a mean of per-frame rates, not frames over time: frames of 0.01 s and 0.1 s
    // give 100 and 10, hence 55.
    previousFrameRates.push_back(1.0f / delta);
    if (previousFrameRates.size() > MAX_FRAMERATE_HISTORY) previousFrameRates.pop_front();
    const float sum = std::accumulate(previousFrameRates.begin(), previousFrameRates.end(), 0.0f);
    averageFramerate = sum / static_cast<float>(previousFrameRates.size());
}

void QualitySettingsManager::AdjustQualitySettings() {
    // A partly filled history never triggers the change, and an average of exactly 25 still
    // passes.
    if (previousFrameRates.size() < MAX_FRAMERATE_HISTORY || averageFramerate >= FRAMERATE_THRESHOLD) return;
    GetRuntime().SetQualityLevel(LOW_QUALITY_QUALITYSETING_INDEX);
    // Disabling the component ends its updates, which makes the change happen once.
    SetEnabled(false);
    engine::Log::Info("QualitySettingsManager: Quality adjusted to LOW. Framerate was below " +
                      std::to_string(static_cast<int>(FRAMERATE_THRESHOLD)) + " for too long");
}

}  // namespace canopy
