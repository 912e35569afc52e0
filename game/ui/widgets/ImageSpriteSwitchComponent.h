#pragma once
// Swaps the sprites of several images by one key: for each image map, the
// last sprite map whose key equals the key sets its image's sprite; an
// image with no match keeps its sprite. Read from content as
//   "imageMaps": [ { "Image": "Icon", "SpriteMaps": [ { "Sprite": "Icons/Sun", "Key": "day" } ] } ]

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class UiImage;
}

namespace canopy {

class ImageSpriteSwitchComponent : public engine::Component {
public:
    struct ImageSpriteMap {
        std::string Sprite;
        std::string Key;
    };
    struct ImageMap {
        engine::Handle<engine::UiImage> Image;
        std::vector<ImageSpriteMap> SpriteMaps;
    };

    std::vector<ImageMap> imageMaps;

    void SetActiveKey(const std::string& key);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
