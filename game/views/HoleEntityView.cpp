/*
 * Keeps a seed icon in step with a progression key and sends taps on the hole and on the icon out
 * as the same signal. UpdateIcon works from the current state alone: LinkModel calls it once, and
 * the key signal calls it again when the required key changes. Both the icon and the key
 * connection are released on disposal and again on destruction.
 */
#include "game/views/HoleEntityView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/World.h"

namespace canopy {

void HoleEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    GridEntityView::ReadFields(fields, context);
    context.ReferenceObject(fields, "animationComponent", animationComponent);
    context.Read(fields, "seedIcon", seedIcon);
    // Without a readable guid the key keeps its value, empty by default, and an empty key counts
    // as held.
    if (std::string guid; context.ReadGuid(fields, "requiredKey", guid)) requiredKey = ProgressionKey(guid);
    context.Read(fields, "requiredKeyValue", requiredKeyValue);
}

void HoleEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    GridEntityView::LinkModel(std::move(entity));
    engine::SceneObject* object = animationComponent.Get();
    if (auto* animation = object ? object->GetComponent<SpawnAnimationComponent>() : nullptr)
        animation->PlaySpawnAnimation();
    UpdateIcon();
    // Linking a second time keeps the existing connection instead of making another.
    if (!keyChanges.Connected())
        keyChanges = EventBus::ProgressionKeyChangedSignal.Connect(this, &HoleEntityView::OnProgressionKeyChanged);
}

void HoleEntityView::UpdateIcon() {
    const auto& world = World::Instance();
    const bool held = requiredKey.IsEmpty() || (world && world->Progression.HasKey(requiredKey));
    // An unheld key with requiredKeyValue false shows the icon (false == false). An empty key with
    // the same value hides it, since held is then true.
    const bool show = held == requiredKeyValue;
    if (show && !seedWorldIcon.Get()) {
        WorldIconScreen* overlay = WorldIconScreen::Current();
        GenericWorldIcon* icon = overlay ? overlay->CreateGenericIcon(GenericWorldIcon::Icon(
                                               seedIcon, JobTarget(), nullptr, false, WorldIconType::Generic))
                                         : nullptr;
        // The handle stays empty, so the next UpdateIcon tries again.
        if (!icon) return;
        seedWorldIcon = icon;
        // Only the signal is sent for a tap on the icon; the sound belongs to OnClicked.
        seedClick = icon->ButtonClick.Connect([this](const GenericWorldIcon::Icon&) { EventBus::HoleEntityClickedSignal.Dispatch(this); });
    } else if (!show) {
        RemoveSeedIcon();
    }
}

void HoleEntityView::OnProgressionKeyChanged(const ProgressionKey& key, bool /*added*/) {
    if (key == requiredKey) UpdateIcon();
}

void HoleEntityView::RemoveSeedIcon() { WorldIconScreen::ReleaseIcon(seedWorldIcon, seedClick); }

void HoleEntityView::OnDisposed() {
    GridEntityView::OnDisposed();
    RemoveSeedIcon();
    keyChanges.Reset();
}

void HoleEntityView::OnDestroy() {
    // Covers a view destroyed without having been disposed, and runs before the base class tears
    // down its part.
    RemoveSeedIcon();
    keyChanges.Reset();
    GridEntityView::OnDestroy();
}

void HoleEntityView::OnClicked() {
    // Sent before the type is looked at, so a hole without a type or a sound still reports the
    // tap.
    EventBus::HoleEntityClickedSignal.Dispatch(this);
    const Entity* entity = GetEntity();
    const auto* type = entity ? dynamic_cast<const HoleEntityType*>(entity->EntityType) : nullptr;
    if (type && !type->SoundpathHoleClicked.empty())
        AudioMiddleware::PlayOneShot(type->SoundpathHoleClicked, GetSceneObject().WorldPosition());
}

}  // namespace canopy
