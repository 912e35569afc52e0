/*
 * Binds a view to its entity through one static registry, a tap relay and a subscription to the
 * entity's death. LinkModel sets up all three, and Unregister undoes the registry entry and the
 * subscription, while the relay stays for a later link. Disposal and scene destruction both call
 * Unregister, which does nothing once the entity is released.
 */
#include "game/views/EntityView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/TypeName.h"
#include "game/views/ClickerComponent.h"
#include "game/views/JobEntityView.h"
#include "game/world/Entity.h"
#include "game/world/EntityType.h"

namespace canopy {

JobEntityView* EntityView::FindView(const Entity* entity) {
    const auto found = registry.find(entity);
    if (found == registry.end()) {
        const std::string type = entity && entity->EntityType ? entity->EntityType->Name() : std::string("None");
        const std::string name = entity ? ReadableTypeName(typeid(*entity).name()) : std::string("null");
        engine::Log::Warning("View of entity " + name + " (" + type +
                             ") could not be found, returning null");
        return nullptr;
    }
    // A registered view of another kind gives null here without the warning.
    return dynamic_cast<JobEntityView*>(found->second);
}

bool EntityView::HasView(const Entity* entity) { return registry.count(entity) != 0; }

void EntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "bounceOnClick", bounceOnClick);
}

void EntityView::LinkModel(std::shared_ptr<Entity> model) {
    // Relinking first lets go of the former entity.
    Unregister();
    if (!clicker.Get()) {
        clicker = engine::Handle<ClickerComponent>(GetSceneObject().AddComponent<ClickerComponent>());
        clickerClick = clicker->ClickSignal.Connect(this, &EntityView::OnClickerComponentClicked);
    }
    isInitialized = true;
    entity = std::move(model);
    if (!entity) return;
    // The first view of an entity keeps it.
    registry.emplace(entity.get(), this);
    // OnDisposed is virtual, so an override such as DestructableView's is what runs.
    killed = entity->KilledSignal.Connect(this, &EntityView::OnDisposed);
}

void EntityView::Update() {
    if (isInitialized) OnUpdate();
}

void EntityView::Select() {
    if (bounceOnClick) Punch();
}

void EntityView::Punch() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Completing the old tween first keeps a new punch from starting at a half-bounced scale.
    tweens.KillTweensOf(GetSceneObject(), true);
    tweens.PunchScale(&GetSceneObject(), engine::Vector3(0.0f, 0.25f, 0.0f), 0.5f, 6, 0.5f);
}

void EntityView::OnClickerComponentClicked() { OnClicked(); }

void EntityView::OnDisposed() {
    engine::SceneObject::Destroy(&GetSceneObject());
    Unregister();
}

void EntityView::Unregister() {
    if (!entity) return;
    killed.Reset();
    const auto found = registry.find(entity.get());
    // A view that was refused the registry must not remove the entry of the view that holds it.
    if (found != registry.end() && found->second == this) registry.erase(found);
    entity = nullptr;
}

void EntityView::OnDestroy() {
    Unregister();
    clickerClick.Reset();
}

}  // namespace canopy
