/*
 * Shows an icon with an amount label and builds the records for it. The static Create functions
 * turn rewards into records of owned count, required count and colour choice; OnSetup draws a
 * record, the authored flags deciding the wording and whether the colour is used. The owned count
 * is taken when a record is built, so a later inventory change needs a new record.
 */
#include "game/ui/widgets/ImageTextWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

namespace {

int Owned(const ItemReward& reward) {
    // Without a world or an item type the count is 0, so a requirement of 1 or more comes out red.
    const auto& world = World::Instance();
    return world && reward.GetItemType() ? world->Inventory.GetAmount(reward.GetItemType()) : 0;
}

}  // namespace

void ImageTextWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "showCurrentAmountWhenEnough", showCurrentAmountWhenEnough);
    context.Read(fields, "showOnlyCurrentAmount", showOnlyCurrentAmount);
    context.Read(fields, "overrideTextColors", overrideTextColors);
    context.ReadColor(fields, "greenColor", greenColor);
    context.ReadColor(fields, "redColor", redColor);
}

void ImageTextWidget::OnSetup(const Data& data) {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Icon")) image = node->GetComponent<engine::UiImage>();
    if (engine::SceneObject* node = root.FindByPath("Amount")) text = node->GetComponent<engine::Text>();
    ItemIconStyle::Apply(image.Get(), data.Sprite);
    engine::Text* label = text.Get();
    if (!label) return;
    // The unknown marker is tested first because it is -1, which an owned count of 0 would pass as
    // enough. With both flags false, 3 of 5 reads "3/5" and 7 of 5 reads "5";
    // showOnlyCurrentAmount alone gives "5" for both, and showCurrentAmountWhenEnough gives "3/5"
    // and "7/5".
    if (data.RequiredAmount == Data::UnknownAmount)
        label->SetText("?");
    else if (!showCurrentAmountWhenEnough && (showOnlyCurrentAmount || data.CurrentAmount >= data.RequiredAmount))
        label->SetText(std::to_string(data.RequiredAmount));
    else
        label->SetText(std::to_string(data.CurrentAmount) + "/" + std::to_string(data.RequiredAmount));
    if (!overrideTextColors) return;
    // Default matches neither test, so the label's colour stays as it was.
    if (data.Color == TextColor::Green) label->color = greenColor;
    if (data.Color == TextColor::Red) label->color = redColor;
}

std::string ImageTextWidget::AmountText() const {
    const engine::Text* label = text.Get();
    return label ? label->GetText() : std::string();
}

engine::Vector4 ImageTextWidget::TextColorNow() const {
    const engine::Text* label = text.Get();
    return label ? label->color : engine::Vector4(0.0f);
}

ImageTextWidget::Data ImageTextWidget::CreateRequirementData(const ItemReward& reward) {
    const int owned = Owned(reward);
    // Owning exactly the amount is enough: 5 of 5 is green, 4 of 5 red.
    return Data(reward.Sprite(), owned, reward.Amount(), owned < reward.Amount() ? TextColor::Red : TextColor::Green);
}

std::vector<ImageTextWidget::Data> ImageTextWidget::CreateRequirementData(const std::vector<ItemReward>& rewards) {
    std::vector<Data> data;
    for (const ItemReward& reward : rewards) data.push_back(CreateRequirementData(reward));
    return data;
}

std::vector<ImageTextWidget::Data> ImageTextWidget::CreateRewardData(const std::vector<ItemReward>& rewards) {
    std::vector<Data> data;
    // UnknownAmount in place of the reward's amount makes OnSetup print "?"; the owned count is
    // stored but not printed.
    for (const ItemReward& reward : rewards)
        data.push_back(Data(reward.Sprite(), Owned(reward), Data::UnknownAmount, TextColor::Default));
    return data;
}

}  // namespace canopy
