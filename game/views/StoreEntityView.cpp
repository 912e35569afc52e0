/*
 * Gives typed access to a store's entity and type, and replaces the inherited click handling, so
 * the type's own click sound is not played.
 */
#include "game/views/StoreEntityView.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/services/AudioMiddleware.h"

namespace canopy {

// Null when nothing is linked or the linked entity is not a store.
StoreEntity* StoreEntityView::GetStoreEntity() const { return dynamic_cast<StoreEntity*>(GetEntity()); }

const StoreEntityType* StoreEntityView::GetStoreEntityType() const { return dynamic_cast<const StoreEntityType*>(type); }

void StoreEntityView::OnClicked() {
    EventBus::StaticEntityClickedSignal.Dispatch(this);
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathUIClick, GetSceneObject().WorldPosition());
}

}  // namespace canopy
