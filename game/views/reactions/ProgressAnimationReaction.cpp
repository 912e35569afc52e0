/*
 * Keeps a group of spawn animations and plain objects in step with two progression keys. Awake
 * subscribes to the event bus; Initialize reads the keys held now and snaps to the matching state,
 * while later key changes go through OnProgressionKeyChanged, which plays the animations instead.
 * Both routes switch the additional objects at once, before touching the animations.
 */
#include "game/views/reactions/ProgressAnimationReaction.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Without a world, no key counts as held.
bool Held(const ProgressionKey& key) {
    const World* world = World::Instance().get();
    return world && world->Progression.HasKey(key);
}

// A referenced object stands for the spawn animation on it.
void ReadAnimations(const nlohmann::json& fields, engine::SceneReadContext& context,
                    std::vector<engine::Handle<SpawnAnimationComponent>>& out) {
    context.ReferenceList(fields, "referenceComponents", out);
}

}  // namespace

void ProgressAnimationReaction::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    if (std::string guid; context.ReadGuid(fields, "ActivationKey", guid)) ActivationKey = ProgressionKey(guid);
    if (std::string guid; context.ReadGuid(fields, "DeactivationKey", guid)) DeactivationKey = ProgressionKey(guid);
    ReadAnimations(fields, context, referenceComponents);
    context.ReferenceList(fields, "additionalObjects", additionalObjects);
}

void ProgressAnimationReaction::Awake() {
    busListeners += EventBus::GameInitializedSignal.Connect(this, &ProgressAnimationReaction::Initialize);
    busListeners += EventBus::ProgressionKeyChangedSignal.Connect(this, &ProgressAnimationReaction::OnProgressionKeyChanged);
    // When the game has already loaded, the initialized signal may have fired before this object
    // connected, so the state is set here instead of waiting for it.
    if (GameInitializer::IsGameLoaded()) Initialize();
}

template <class Each> void ProgressAnimationReaction::ForEachAnimation(Each each) {
    for (const auto& handle : referenceComponents)
        if (SpawnAnimationComponent* animation = handle.Get()) each(*animation);
}

void ProgressAnimationReaction::Initialize() {
    // Deactivation is tested first, so with both keys held the group ends hidden. An empty
    // deactivation key is never looked up, and an empty activation key counts as reached.
    if (!DeactivationKey.IsEmpty() && Held(DeactivationKey))
        CompleteDespawnAnimations();
    else if (ActivationKey.IsEmpty() || Held(ActivationKey))
        CompleteSpawnAnimations();
    else
        SetStartState();
}

// ForceHide also enters here, passing the deactivation key as if it had just been set; the world's
// own progression is not touched.
void ProgressAnimationReaction::OnProgressionKeyChanged(const ProgressionKey& key, bool set) {
    if (!set) return;
    if (key == ActivationKey) {
        SetAdditionalObjectState(true);
        ForEachAnimation([](SpawnAnimationComponent& animation) { animation.PlaySpawnAnimation(); });
    } else if (key == DeactivationKey) {
        SetAdditionalObjectState(false);
        ForEachAnimation([](SpawnAnimationComponent& animation) { animation.PlayDespawnAnimation(); });
    }
}

void ProgressAnimationReaction::SetAdditionalObjectState(bool active) {
    // Handles whose object no longer resolves are skipped.
    for (const auto& handle : additionalObjects)
        if (engine::SceneObject* object = handle.Get()) object->SetActive(active);
}

void ProgressAnimationReaction::CompleteSpawnAnimations() {
    SetAdditionalObjectState(true);
    ForEachAnimation([](SpawnAnimationComponent& animation) { animation.CompleteSpawnAnimation(true); });
}

void ProgressAnimationReaction::CompleteDespawnAnimations() {
    SetAdditionalObjectState(false);
    ForEachAnimation([](SpawnAnimationComponent& animation) { animation.CompleteDespawnAnimation(); });
}

// The waiting state: extras are off and the animations sit at their start until the activation key
// is set.
void ProgressAnimationReaction::SetStartState() {
    SetAdditionalObjectState(false);
    ForEachAnimation([](SpawnAnimationComponent& animation) { animation.ResetToStart(); });
}

}  // namespace canopy
