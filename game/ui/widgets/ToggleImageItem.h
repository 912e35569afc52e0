#pragma once
// A list picture of a flag: the on or the off sprite. Each setup wakes the
// object again, so whatever plays when it becomes active plays again.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class UiImage;
}

namespace canopy {

class ToggleImageItem : public Listwright::ContainerItem<bool> {
public:
    // authored
    engine::Handle<engine::UiImage> image;  // none: the image on this object
    std::string toggleOffSprite;
    std::string toggleOnSprite;

    void OnSetup(const bool& on) override;
    void OnDispose() override {}
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
