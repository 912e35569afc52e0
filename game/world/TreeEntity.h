#pragma once
// A planted tree: it grows through its grow job, stores rain water that the
// player harvests, grows fruit when watered, and is retired when its
// harvests are used up.

#include "game/core/Signal.h"
#include "game/world/GridEntity.h"

namespace canopy {

class TreeType;

class TreeEntity : public GridEntity {
public:
    static constexpr int WATER_GAIN_PER_RAIN = 5;

    TreeEntity(const TreeType* type, engine::Vector2Int cell);

    void Initialize() override;
    void Dispose() override;
    void ProcessRain(int rainCount) override;
    const JobType* AvailableJob() const override;
    void OnJobStarted(const JobType* jobType) override;
    void OnJobCompleted(const JobType* jobType) override;

    // Completes growing; a second call does nothing.
    void Grow();
    void SetupRetirementIfNeeded();
    void HarvestWater();

    bool IsReadyForRetirement() const;
    bool CanBeWatered() const;

    Signal<> FullyGrownSignal;
    Signal<> WaterChangedSignal;
    Signal<> ReadyForRetirementSignal;
    Signal<> CanBeWateredChangedSignal;

    const TreeType* Type;
    bool IsFullyGrown = false;
    int Water = 0;
    int HarvestsLeft = 0;

private:
    bool HasJob() const;
};

}  // namespace canopy
