#include "game/views/ResourceConverterEntityView.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/services/Audio.h"

namespace canopy {

ResourceConverterEntity* ResourceConverterEntityView::GetResourceConverterEntity() const {
    return dynamic_cast<ResourceConverterEntity*>(GetEntity());
}

void ResourceConverterEntityView::OnClicked() {
    EventBus::StaticEntityClickedSignal.Dispatch(this);
    if (const AssetReferences* references = AssetReferences::Instance())
        Audio::PlayOneShot(references->SoundpathUIClick, GetSceneObject().WorldPosition());
}

}  // namespace canopy
