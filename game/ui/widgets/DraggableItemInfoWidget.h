#pragma once
// The bubble of a recipe or seed tile that names the item, its production
// time and its inputs (owned over needed, red while short). It shows while
// the finger holds the tile and hides itself at its first frame.
//
// Nodes below it: Title, Time and Costs/Tile (a hidden ImageTextWidget
// template), each optional.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/widgets/ImageTextWidget.h"

namespace engine {
class Text;
}

namespace canopy {

struct DraggableItemData;

class DraggableItemInfoWidget : public engine::Component {
public:
    void Setup(const DraggableItemData& data);
    void Show();
    void Hide();
    bool IsShown() const;
    std::string TitleText() const;
    std::string TimeText() const;
    const std::vector<ImageTextWidget*>& CostTiles() const;

protected:
    void Awake() override { Bind(); }
    // A tile pressed before the bubble's first frame keeps it shown.
    void Start() override {
        if (!told) Hide();
    }

private:
    using CostContainer = Listwright::FastContainer<ImageTextWidget, ImageTextWidget::Data>;

    void Bind();

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> timeText;
    engine::Handle<ImageTextWidget> costTemplate;
    std::unique_ptr<CostContainer> costContainer;
    bool bound = false;
    bool told = false;
};

}  // namespace canopy
