/*
 * Ties an obstacle's scene view to its authored type, its entity and the removal animation.
 * ReadFields looks up the type used by taps, while LinkModel takes the type from the linked entity
 * to decide on a random turn. Taps and disposal arrive through the base view's OnClicked and
 * OnDisposed hooks.
 */
#include "game/views/DestructableView.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/BaseDestructionAnimation.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"

namespace canopy {

DestructableEntity* DestructableView::Destructable() const { return dynamic_cast<DestructableEntity*>(GetEntity()); }

void DestructableView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    GridEntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "destructionAnimation", destructionAnimationObject);
    if (std::string key; context.ReadGuid(fields, "destructOnKey", key)) destructOnKey = ProgressionKey(key);
    if (std::string key; context.ReadGuid(fields, "activateKeyOnDestructed", key))
        activateKeyOnDestructed = ProgressionKey(key);
    std::string guid;
    context.Read(fields, "type", guid);
    if (guid.empty()) {
        context.Error("type", "an obstacle view needs its obstacle type");
        return;
    }
    // A failed lookup leaves the type null, which OnClicked checks before it plays a sound.
    type = engine::Runtime::Current().Assets().FindByGuid<canopy::DestructableType>(guid);
    if (!type) context.Error("type", "no obstacle type with guid '" + guid + "'");
}

void DestructableView::LinkModel(std::shared_ptr<Entity> entity) {
    // The pointer is moved into the base, so from here on the entity is reached through
    // Destructable().
    GridEntityView::LinkModel(std::move(entity));
    const DestructableEntity* obstacle = Destructable();
    const auto* obstacleType = obstacle ? dynamic_cast<const canopy::DestructableType*>(obstacle->EntityType) : nullptr;
    if (!obstacleType || !obstacleType->RandomRotation) return;
    // Each step is a quarter turn about the Y axis, so a draw of 2 gives 180 degrees; multiplying
    // on the left applies it after the authored rotation.
    const int quarter = GetRuntime().GetRandom().Range(0, 4);
    GetSceneObject().localRotation =
        glm::angleAxis(glm::radians(static_cast<float>(quarter) * 90.0f), engine::Vector3(0.0f, 1.0f, 0.0f)) *
        GetSceneObject().localRotation;
}

void DestructableView::OnClicked() {
    // The state machine has only its idle state so far: every tap is made in it.
    if (type && !type->SoundpathDestructableClicked.empty())
        AudioMiddleware::PlayOneShot(type->SoundpathDestructableClicked, GetSceneObject().WorldPosition());
    EventBus::DestructableClickedSignal.Dispatch(this);
}

void DestructableView::OnDisposed() {
    // This runs before the base call, because EntityView::OnDisposed destroys the view's own
    // object.
    engine::SceneObject* animationObject = destructionAnimationObject.Get();
    if (auto* animation = animationObject ? animationObject->GetComponent<BaseDestructionAnimation>() : nullptr)
        animation->Destroy();
    GridEntityView::OnDisposed();
}

}  // namespace canopy
