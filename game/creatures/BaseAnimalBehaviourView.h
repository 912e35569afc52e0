#pragma once
// An ambient animal group: a few animals of one kind somewhere in the
// world, switched on as the player finds facts about the kind. It grows in
// and shrinks out over activateDuration seconds; the kind draws it at the
// current size factor in UpdateVisuals.
//
// Authored fields: "type" (the animal type's guid), "activateDuration",
// "activeOnStart" (on without facts: a scene's own choice), "area" (the
// name of the area it lives in; an unknown one switches it off for good).

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace canopy {

class AnimalType;

class BaseAnimalBehaviourView : public engine::Component {
public:
    bool IsActive() const { return isActive; }
    const AnimalType* Type() const { return type; }
    void SetType(const AnimalType* value) { type = value; }
    float ScaleMultiplier() const { return scaleMultiplier; }
    const std::string& Area() const { return area; }

    virtual void Activate();
    virtual void Deactivate();

    float activateDuration = 2.0f;
    bool activeOnStart = false;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    // Back on when it was on as it was disabled, or authored to start on.
    void OnEnable() override;
    void OnDisable() override;
    // Grows or shrinks, then draws.
    void LateUpdate() override;
    virtual void UpdateVisuals(float deltaTime, float scale) = 0;
    // A particle group's live particles for this frame's look; at scale 0 the
    // group has shrunk away and its system stops instead. False: nothing to draw.
    static bool ReadLiveParticles(engine::ParticleSystem* system, float scale,
                                  std::vector<engine::ParticleSystem::Particle>& particles);

    const AnimalType* type = nullptr;
    std::string area;

private:
    bool isActive = false;
    bool activeWhenDisabled = false;
    float scaleMultiplier = 0.0f;
};

}  // namespace canopy
