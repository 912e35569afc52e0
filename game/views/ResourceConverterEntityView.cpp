/*
 * Shows an icon over the converter while its queue holds a finished item, and reports taps on the
 * building or the icon through the same signal. OnUpdate compares the queue with the current icon
 * in each pass and creates, swaps or releases it to match.
 */
#include "game/views/ResourceConverterEntityView.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ItemType.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"

namespace canopy {

ResourceConverterEntity* ResourceConverterEntityView::GetResourceConverterEntity() const {
    return dynamic_cast<ResourceConverterEntity*>(GetEntity());
}

void ResourceConverterEntityView::OnClicked() {
    EventBus::StaticEntityClickedSignal.Dispatch(this);
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathUIClick, GetSceneObject().WorldPosition());
}

void ResourceConverterEntityView::OnUpdate() {
    StaticEntityView::OnUpdate();
    const ResourceConverterEntity* converter = GetResourceConverterEntity();
    if (!converter) return;
    const ResourceConverterEntity::QueueItem* finished = nullptr;
    // The first finished slot in queue order decides the sprite, even when later slots are
    // finished too.
    for (const auto& slot : converter->Queue())
        if (!slot.IsEmpty() && slot.IsComplete()) {
            finished = &slot;
            break;
        }
    GenericWorldIcon* icon = worldIcon.Get();
    if (finished && !icon && !IsLocked()) {
        CreateIcon(finished->ItemType->Sprite);
    } else if (finished && icon && icon->Sprite() != finished->ItemType->Sprite) {
        // The old icon is released first because CreateIcon overwrites both the handle and the
        // click connection.
        WorldIconScreen::ReleaseIcon(worldIcon, iconClick);
        CreateIcon(finished->ItemType->Sprite);
    } else if (!finished && icon) {
        WorldIconScreen::ReleaseIcon(worldIcon, iconClick);
    }
}

void ResourceConverterEntityView::CreateIcon(const std::string& sprite) {
    WorldIconScreen* overlay = WorldIconScreen::Current();
    GenericWorldIcon* icon =
        overlay ? overlay->CreateGenericIcon(GenericWorldIcon::Icon(sprite, JobTarget(), nullptr, false, WorldIconType::Generic))
                : nullptr;
    // Without an icon the handle stays empty, so the next OnUpdate tries again.
    if (!icon) return;
    worldIcon = icon;
    iconClick = icon->ButtonClick.Connect([this](const GenericWorldIcon::Icon&) { EventBus::StaticEntityClickedSignal.Dispatch(this); });
}

void ResourceConverterEntityView::OnDestroy() {
    // The icon's click handler captures this view, so the icon and its connection are given up
    // before the view goes.
    WorldIconScreen::ReleaseIcon(worldIcon, iconClick);
    StaticEntityView::OnDestroy();
}

}  // namespace canopy
