/*
 * Runs the cycle of stages and exhaustion of a hand-placed entity. AvailableJob offers the job of
 * the current stage, and OnJobCompleted moves on to the next one and may start the exhaustion
 * timer. While that timer runs no job is offered; Tick counts it down, and Recover ends it, at
 * zero or early through ProcessRain. The type can be absent or of another kind, so the methods
 * that read it check the result of StaticEntityType() for null.
 */
#include "game/world/StaticEntity.h"

#include <algorithm>

#include "game/services/Localization.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {

StaticEntity::StaticEntity(const canopy::StaticEntityType* type, std::string viewGuid)
    : JobEntity(type), ViewGuid(std::move(viewGuid)) {}

void StaticEntity::SetType(const canopy::StaticEntityType* type) { EntityType = type; }

const canopy::StaticEntityType* StaticEntity::StaticEntityType() const {
    return dynamic_cast<const canopy::StaticEntityType*>(EntityType);
}

int StaticEntity::StageCount() const {
    const auto* type = StaticEntityType();
    return type ? static_cast<int>(type->Stages.size()) : 0;
}

// Of three stages, index 2 is the final one. Without a type or stages the count is 0, and index 0
// is final too.
bool StaticEntity::IsFinalStage() const { return StageIndex >= StageCount() - 1; }

const JobType* StaticEntity::AvailableJob() const {
    const auto* type = StaticEntityType();
    if (!type || IsExhausted() || (type->HideAfterUsed && IsUsed)) return nullptr;
    if (type->Stages.empty()) return nullptr;
    // Clamped in case the index lies past the list: with three stages, index 5 offers the job of
    // stage 2.
    const int index = std::clamp(StageIndex, 0, StageCount() - 1);
    const JobType* job = type->Stages[static_cast<std::size_t>(index)].JobType;
    return JobType::IfUnlocked(job);
}

std::string StaticEntity::Name() const {
    const auto* type = StaticEntityType();
    if (type && StageIndex >= 0 && StageIndex < static_cast<int>(type->OverrideTitlePerStage.size())) {
        const std::string& term = type->OverrideTitlePerStage[static_cast<std::size_t>(StageIndex)];
        if (!term.empty() && Localization::HasTranslation(term)) {
            std::string text = Localization::GetTranslation(term);
            if (!text.empty()) return text;
        }
    }
    return JobEntity::Name();
}

void StaticEntity::Tick(float elapsedTime) {
    JobEntity::Tick(elapsedTime);
    if (ExhaustedTimer > 0.0f) {
        ExhaustedTimer -= elapsedTime;
        // Tested only while the timer was running, so recovery is signalled once, on the tick that
        // reaches zero.
        if (ExhaustedTimer <= 0.0f) Recover();
    }
}

void StaticEntity::ProcessRain(int elapsedRain) {
    const auto* type = StaticEntityType();
    if (IsExhausted() && elapsedRain > 0 && type && type->RecoverOnRain) Recover();
}

void StaticEntity::Recover() {
    ExhaustedTimer = 0.0f;
    RecoveredFromExhaustSignal.Dispatch();
}

void StaticEntity::OnJobCompleted(const JobType* jobType) {
    if (jobType && jobType->ExhaustStaticEntityAfterJobCompleted > 0) {
        ExhaustedTimer = static_cast<float>(jobType->ExhaustStaticEntityAfterJobCompleted);
        ExhaustedTotalTime = ExhaustedTimer;
        ExhaustedSignal.Dispatch();
    }
    IsUsed = true;
    // Advances to the last stage and stays there: three stages give 0, 1, 2, 2. Without stages,
    // min(1, -1) is raised to 0. The signal below goes out even when the index did not move.
    StageIndex = std::max(0, std::min(StageIndex + 1, StageCount() - 1));
    StageChangedSignal.Dispatch();
}

}  // namespace canopy
