#pragma once
// A picture in a list, keyed by its sprite: the characters at work on the
// job progress panel and on the job status icon.

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"
#include "game/ui/lists/Listwright/FastContainer.h"

namespace engine {
class UiImage;
}

namespace canopy {

class ImageWidget : public Listwright::ContainerItem<std::string> {
public:
    void OnSetup(const std::string& sprite) override;
    void OnDispose() override {}

private:
    // the node "Icon", else the image on this object
    engine::Handle<engine::UiImage> image;
};

using ImageWidgetContainer = Listwright::FastContainer<ImageWidget, std::string>;

}  // namespace canopy
