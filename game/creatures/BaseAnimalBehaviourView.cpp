/*
 * Ramps a group's size factor between 0 and 1 and passes it to the derived class for drawing.
 * Activate and Deactivate here only set a flag; LateUpdate moves the factor toward the matching
 * end and calls UpdateVisuals.
 */
#include "game/creatures/BaseAnimalBehaviourView.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

void BaseAnimalBehaviourView::Activate() { isActive = true; }

void BaseAnimalBehaviourView::Deactivate() { isActive = false; }

void BaseAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "activateDuration", activateDuration);
    context.Read(fields, "activeOnStart", activeOnStart);
    context.Read(fields, "area", area);
    std::string guid;
    if (!context.ReadGuid(fields, "type", guid) || guid.empty()) return;
    type = engine::Runtime::Current().Assets().FindByGuid<AnimalType>(guid);
    if (!type) context.Error("type", "no animal type with guid '" + guid + "'");
}

void BaseAnimalBehaviourView::OnEnable() {
    if (activeOnStart || activeWhenDisabled) Activate();
    // Cleared after the first enable, so later ones depend only on the state OnDisable saved.
    activeOnStart = false;
}

void BaseAnimalBehaviourView::OnDisable() {
    // Must be saved before Deactivate clears the flag.
    activeWhenDisabled = isActive;
    Deactivate();
}

void BaseAnimalBehaviourView::LateUpdate() {
    // The frame that reaches 0 is still drawn, which gives ReadLiveParticles its chance to stop
    // the system; later frames are skipped.
    if (!isActive && scaleMultiplier == 0.0f) return;
    const float deltaTime = GetRuntime().Time().DeltaTime();
    // a ramp of no length is done at once
    const float step = activateDuration > 0.0f ? deltaTime / activateDuration : 1.0f;
    // With a duration of 2 s and frames of 0.5 s the step is 0.25, so full size takes four frames.
    scaleMultiplier = FlockMath::MoveTowards(scaleMultiplier, isActive ? 1.0f : 0.0f, step);
    UpdateVisuals(deltaTime, scaleMultiplier);
}

bool BaseAnimalBehaviourView::ReadLiveParticles(engine::ParticleSystem* system, float scale,
                                                std::vector<engine::ParticleSystem::Particle>& particles) {
    if (!system) return false;
    if (scale == 0.0f) {
        system->Stop(true);
        return false;
    }
    system->GetParticles(particles);
    return true;
}

}  // namespace canopy
