/*
 * Fills an item bubble with title, time and cost tiles, and switches its object on and off. Setup
 * may come before Awake, so both go through Bind, which looks the nodes up once. Show and Hide
 * record that the bubble was told what to do, which keeps Start from hiding it afterwards.
 */
#include "game/ui/widgets/DraggableItemInfoWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/StringHelper.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/DraggableItemWidget.h"
#include "game/ui/widgets/WidgetParts.h"

namespace canopy {

namespace {

using widget_parts::PartOf;
using widget_parts::SetText;

std::string TextOf(const engine::Handle<engine::Text>& field) {
    const engine::Text* shown = field.Get();
    return shown ? shown->text : std::string();
}

}  // namespace

void DraggableItemInfoWidget::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    titleText = PartOf<engine::Text>(root, "Title");
    timeText = PartOf<engine::Text>(root, "Time");
    costTemplate = PartOf<ImageTextWidget>(root, "Costs/Tile");
}

void DraggableItemInfoWidget::Setup(const DraggableItemData& data) {
    Bind();
    const ItemType* item = data.ItemType;
    SetText(titleText, item ? Localization::GetTranslation(item->Title) : std::string());
    SetText(timeText, StringHelper::GetCountdownText(static_cast<float>(data.Duration), 0, false));
    // The container is built once, on the first setup that finds a template, and later setups
    // update it. Without a template there are no cost tiles.
    if (!costContainer && costTemplate.Get()) costContainer = std::make_unique<CostContainer>(costTemplate.Get());
    if (costContainer) costContainer->UpdateContainer(ImageTextWidget::CreateRequirementData(data.Requirements), true);
}

void DraggableItemInfoWidget::Show() {
    // Set before the object is activated, so that a Start which follows leaves the bubble open.
    told = true;
    GetSceneObject().SetActive(true);
}

void DraggableItemInfoWidget::Hide() {
    told = true;
    GetSceneObject().SetActive(false);
}

bool DraggableItemInfoWidget::IsShown() const { return GetSceneObject().ActiveSelf(); }

std::string DraggableItemInfoWidget::TitleText() const { return TextOf(titleText); }

std::string DraggableItemInfoWidget::TimeText() const { return TextOf(timeText); }

const std::vector<ImageTextWidget*>& DraggableItemInfoWidget::CostTiles() const {
    // A shared empty list lets the method return a valid reference when no container was built.
    static const std::vector<ImageTextWidget*> none;
    return costContainer ? costContainer->Items() : none;
}

}  // namespace canopy
