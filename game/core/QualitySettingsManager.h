#pragma once
// Lowers the rendering quality once when the frame rate stays low after a
// warm-up; it never raises it again.

#include <deque>

#include "engine/scene/Component.h"

namespace canopy {

class QualitySettingsManager : public engine::Component {
public:
    static constexpr float PREWARM_TIME = 5.0f;
    static constexpr std::size_t MAX_FRAMERATE_HISTORY = 60;
    static constexpr float FRAMERATE_THRESHOLD = 25.0f;
    static constexpr int LOW_QUALITY_QUALITYSETING_INDEX = 1;

    void CalculateAverageFrameRate();
    void AdjustQualitySettings();

    float AverageFramerate() const { return averageFramerate; }

protected:
    void Start() override;
    void Update() override;

private:
    float prewarmTime = 0.0f;
    std::deque<float> previousFrameRates;
    float averageFramerate = 0.0f;
};

}  // namespace canopy
