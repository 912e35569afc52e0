/*
 * Switches two lists of scene objects against each other and, on an animated change to green,
 * starts pooled effects. ReadFields fills the lists and flags, and SetState then works from them
 * alone, keeping no record of the last state. A repeated animated call for green therefore plays
 * the effects again.
 */
#include "game/views/SetDressingComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/PooledEffect.h"

namespace canopy {

namespace {

void ShowEach(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (engine::SceneObject* object = it->Get()) object->SetActive(active);
}

}  // namespace

void SetDressingComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "hasDelay", hasDelay);
    context.Read(fields, "isDrySelf", isDrySelf);
    context.Read(fields, "isGreenSelf", isGreenSelf);
    context.ReferenceList(fields, "dryObjects", dryObjects);
    context.ReferenceList(fields, "greenObjects", greenObjects);
    context.Records(fields, "vfxs", "a list of effects", "an effect", vfxs,
                    [&context](const nlohmann::json& entry, const std::string&, Effect& effect) {
                        context.ReferenceObject(entry, "Locator", effect.Locator);
                        context.Read(entry, "VfxPrefab", effect.VfxPrefab);
                    });
}

void SetDressingComponent::SetState(bool isGreen, bool instant) {
    // The dry list goes first, so an object in both lists ends up as the green list says: shown
    // when green, hidden when dry.
    ShowEach(dryObjects, !isGreen);
    ShowEach(greenObjects, isGreen);
    if (!instant && isGreen)
        for (const Effect& effect : vfxs)
            if (engine::SceneObject* locator = effect.Locator.Get(); locator && !effect.VfxPrefab.empty())
                PooledEffect::Play(effect.VfxPrefab, locator->WorldPosition(), locator);
    // Runs last, so it overrides what the lists did to the own object. isDrySelf wins if both
    // flags are set; with neither, the own object is left alone.
    if (isDrySelf)
        GetSceneObject().SetActive(!isGreen);
    else if (isGreenSelf)
        GetSceneObject().SetActive(isGreen);
}

}  // namespace canopy
