#pragma once
// A rock inside a fog cover that crumbles before the fog fades: a particle
// burst and a sound, then its visual goes after dissolveDuration seconds of
// real time. The fog waits fogDissolveDelay seconds before it fades.
//
// Authored fields: "dissolveEffect" and "soundEffect" (paths of objects with
// a SpawnParticleComponent / SpawnAnimationSoundComponent), "rockVisual"
// (path), "dissolveDuration", "fogDissolveDelay" (seconds).

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class SpawnAnimationSoundComponent;
class SpawnParticleComponent;

class FogRockComponent : public engine::Component {
public:
    void Dissolve(bool instant);
    float FogDissolveDelay() const { return fogDissolveDelay; }
    bool IsVisualShown() const;

    engine::Handle<SpawnParticleComponent> dissolveEffect;
    engine::Handle<SpawnAnimationSoundComponent> soundEffect;
    engine::Handle<engine::SceneObject> rockVisual;
    float dissolveDuration = 0.5f;
    float fogDissolveDelay = 0.5f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void HideVisual() const;

    // The pending removal of the visual; stopped with the rock.
    engine::RoutineHandle hideVisual;
};

}  // namespace canopy
