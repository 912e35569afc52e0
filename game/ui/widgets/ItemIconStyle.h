#pragma once
// Icons without art: an item or reward icon is a coloured rounded square
// with the initial of its sprite name. The colour is fixed per sprite name
// so the same item always looks the same, in the game's warm greens,
// browns and golds.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ItemIconStyle {
public:
    // The colour of a sprite name ("Icons/Items/Banana").
    static engine::Vector4 ColorOf(const std::string& sprite);
    // The capital first letter of the name's last segment ("B"), or "?".
    static std::string InitialOf(const std::string& sprite);
    // Colours the image and writes the initial into the first text below
    // the image's object (when there is one).
    static void Apply(engine::UiImage* image, const std::string& sprite);
};

}  // namespace canopy
