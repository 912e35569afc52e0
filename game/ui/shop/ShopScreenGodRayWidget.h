#pragma once
// Rays turning slowly behind a shop offer. The rays are placed once from a
// hidden template (PlaceRays, when the tile is authored) and kept with the
// tile; while the game runs the widget only turns, rotationSpeed degrees a
// frame, so the turn follows the frame rate.
//
//   { "$type": "ShopScreenGodRayWidget", "amount": 12, "rotationSpeed": 0.1 }
//
// The shop copies its tiles, so the widget finds its parts by name rather
// than by authored paths: the child "Ray" is the template, every other
// child with an image a placed ray.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class UiImage;
}

namespace canopy {

class ShopScreenGodRayWidget : public engine::Component {
public:
    int amount = 0;
    engine::Handle<engine::UiImage> image;
    std::vector<engine::Handle<engine::UiImage>> images;
    float rotationSpeed = 0.1f;

    // Replaces the rays with amount clones of the template, evenly turned
    // about the view axis; the template stays hidden.
    void PlaceRays();
    // The widget's turn about the view axis, in degrees.
    float Angle() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace canopy
