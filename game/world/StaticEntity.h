#pragma once
// An entity placed by hand in a scene (landmark, eco point, building),
// bound to its view by guid. It offers the jobs of its type's stages one
// after the other and may be exhausted for a while after each.

#include <string>

#include "game/core/Signal.h"
#include "game/world/JobEntity.h"

namespace canopy {

class StaticEntityType;

class StaticEntity : public JobEntity {
public:
    StaticEntity() = default;
    StaticEntity(const canopy::StaticEntityType* type, std::string viewGuid);

    void Tick(float elapsedTime) override;
    void ProcessRain(int elapsedRain) override;
    const JobType* AvailableJob() const override;
    std::string Name() const override;
    void OnJobCompleted(const JobType* jobType) override;

    // Takes the type of the matching scene view.
    void SetType(const canopy::StaticEntityType* type);
    void Recover();

    const canopy::StaticEntityType* StaticEntityType() const;
    bool IsExhausted() const { return ExhaustedTimer > 0.0f; }
    bool IsFinalStage() const;

    Signal<> ExhaustedSignal;
    Signal<> RecoveredFromExhaustSignal;
    Signal<> StageChangedSignal;

    bool IsUsed = false;
    float ExhaustedTimer = 0.0f;
    float ExhaustedTotalTime = 1.0f;
    std::string ViewGuid;
    int StageIndex = 0;

private:
    int StageCount() const;
};

}  // namespace canopy
