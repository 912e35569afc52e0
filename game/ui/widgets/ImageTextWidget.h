#pragma once
// An icon with an amount: what a job needs (owned/needed, green or red) or
// what it pays ("?" when no amount is given).

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/economy/ItemReward.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {



// What one image-and-amount widget shows; immutable.
class ImageTextWidgetData {
public:
    enum class TextColor { Default = 0, Red = 1, Green = 2 };
    static constexpr int UnknownAmount = -1;

    ImageTextWidgetData() = default;
    ImageTextWidgetData(std::string sprite, int currentAmount, int requiredAmount, TextColor color)
        : Sprite(std::move(sprite)), CurrentAmount(currentAmount), RequiredAmount(requiredAmount), Color(color) {}

    std::string Sprite;
    int CurrentAmount = 0;
    int RequiredAmount = UnknownAmount;
    TextColor Color = TextColor::Default;

    bool operator==(const ImageTextWidgetData&) const = default;
};

class ImageTextWidget : public Listwright::ContainerItem<ImageTextWidgetData> {
public:
    using Data = ImageTextWidgetData;
    using TextColor = ImageTextWidgetData::TextColor;

    // authored
    bool showCurrentAmountWhenEnough = true;
    bool showOnlyCurrentAmount = true;
    bool overrideTextColors = false;
    engine::Vector4 greenColor{0.30f, 0.70f, 0.30f, 1.0f};
    engine::Vector4 redColor{0.85f, 0.20f, 0.15f, 1.0f};

    void OnSetup(const Data& data) override;
    void OnDispose() override {}
    std::string AmountText() const;
    engine::Vector4 TextColorNow() const;
    // The record shown (the member Data, which the record's type name hides).
    const Data& ShownData() const { return ContainerItem<Data>::Data; }

    // One record per requirement, in order: owned, needed, red when short.
    static std::vector<Data> CreateRequirementData(const std::vector<ItemReward>& rewards);
    static Data CreateRequirementData(const ItemReward& reward);
    // One record per reward, in order, with no amount ("?").
    static std::vector<Data> CreateRewardData(const std::vector<ItemReward>& rewards);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    engine::Handle<engine::UiImage> image;
    engine::Handle<engine::Text> text;
};

}  // namespace canopy
