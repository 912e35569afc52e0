/*
 * Draws one list picture through ItemIconStyle, keeping the image it finds for later setups.
 */
#include "game/ui/widgets/ImageWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

void ImageWidget::OnSetup(const std::string& sprite) {
    if (!image.Get()) {
        engine::SceneObject* node = GetSceneObject().FindByPath("Icon");
        // An Icon node is used even when it has no image; Apply then does nothing.
        image = (node ? *node : GetSceneObject()).GetComponent<engine::UiImage>();
    }
    ItemIconStyle::Apply(image.Get(), sprite);
}

}  // namespace canopy
