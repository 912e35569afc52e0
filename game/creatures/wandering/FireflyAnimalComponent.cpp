/*
 * Swaps between two child particle systems according to the world's rain. The paths read from the
 * scene data are resolved once, in Awake, and Update then hands both systems to Show on each
 * frame. While no world exists the weather counts as dry.
 */
#include "game/creatures/wandering/FireflyAnimalComponent.h"

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Gives null both when the path finds no child and when that child has no particle system. Show
// skips a null, so either system may be left out.
engine::ParticleSystem* SystemAt(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* child = root.FindByPath(path);
    return child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void FireflyAnimalComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "nightParticles", nightParticlesPath);
    context.Read(fields, "dayParticles", dayParticlesPath);
}

void FireflyAnimalComponent::Awake() {
    nightParticles = SystemAt(GetSceneObject(), nightParticlesPath);
    dayParticles = SystemAt(GetSceneObject(), dayParticlesPath);
}

void FireflyAnimalComponent::Show(engine::ParticleSystem* playing, engine::ParticleSystem* stopped) {
    if (playing && !playing->IsEmitting()) playing->Play();
    if (stopped && stopped->IsEmitting()) stopped->Stop();
}

void FireflyAnimalComponent::Update() {
    const auto& world = World::Instance();
    if (world && world->IsRaining())
        Show(nightParticles.Get(), dayParticles.Get());
    else
        Show(dayParticles.Get(), nightParticles.Get());
}

}  // namespace canopy
