/*
 * Sets image sprites from key tables read out of scene content. ReadFields fills imageMaps, and
 * SetActiveKey walks it afresh on each call, keeping no record of the current key.
 */
#include "game/ui/widgets/ImageSpriteSwitchComponent.h"

#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiImage.h"

namespace canopy {

void ImageSpriteSwitchComponent::SetActiveKey(const std::string& key) {
    for (const ImageMap& map : imageMaps) {
        engine::UiImage* image = map.Image.Get();
        if (!image) continue;
        // There is no break after a match: with two entries for "day" the second overwrites the
        // first, and stopping early would reverse that.
        for (const ImageSpriteMap& sprite : map.SpriteMaps)
            if (sprite.Key == key) image->sprite = sprite.Sprite;
    }
}

void ImageSpriteSwitchComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    const auto found = fields.find("imageMaps");
    if (found == fields.end()) return;
    if (!found->is_array()) return context.Error("imageMaps", "expected a list of image maps");
    // Sizing the list first keeps index i in step with the JSON and the Image handles in place
    // while later entries are read; a rejected entry stays as a blank map.
    imageMaps.assign(found->size(), ImageMap());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        if (!entry.is_object()) {
            context.Error("imageMaps", "expected an image map object");
            continue;
        }
        context.ReferenceComponent(entry, "Image", imageMaps[i].Image);
        const nlohmann::json* sprites = context.List(entry, "SpriteMaps", "sprite maps");
        if (!sprites) continue;
        for (const nlohmann::json& sprite : *sprites) {
            ImageSpriteMap map;
            context.Read(sprite, "Sprite", map.Sprite);
            context.Read(sprite, "Key", map.Key);
            imageMaps[i].SpriteMaps.push_back(std::move(map));
        }
    }
}

}  // namespace canopy
