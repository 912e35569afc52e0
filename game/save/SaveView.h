#pragma once
// The autosave, placed in the game scene. Once the game is loaded it saves
// every saveInterval seconds (counted from the world's LastSaveTimeStamp),
// on pause and on quit, and on resume advances the world by the time the
// game was paused.

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace canopy {

class SaveView : public engine::Component {
public:
    static constexpr float DEFAULT_SAVE_INTERVAL = 30.0f;

    float saveInterval = DEFAULT_SAVE_INTERVAL;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    // Saves once the interval has passed since the last save; a refused save
    // is tried again the next frame.
    void Update() override;
    // Pausing saves and notes the time; resuming ticks the world once by the
    // paused span (never negative). A resume without a pause, or before the
    // game is loaded, ticks nothing.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::optional<engine::DateTime> pausedAt;
};

}  // namespace canopy
