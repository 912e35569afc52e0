/*
 * Draws one order and turns button presses into signals for others to act on. Refresh is the
 * centre: it reads currentOrder, gives its lines to the row container, connects the rows' find
 * signals and then redraws the rewards and the description. Awake builds the container from the
 * bound template, so the nodes must be bound by then. The order is a plain pointer that the screen
 * does not own, so it has to stay alive while it is set; null is accepted and leaves no rows.
 */
#include "game/ui/screens/OrderScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/CharacterType.h"
#include "game/world/Entity.h"
#include "game/world/EntityType.h"

namespace canopy {

namespace {

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* shown = handle.Get()) shown->SetText(text);
}

std::string TextOf(const engine::Handle<engine::Text>& handle) {
    const engine::Text* shown = handle.Get();
    return shown ? shown->GetText() : std::string();
}

}  // namespace

// Without an order, an entity or an entity type the name ends at the underscore. The title goes
// through Localization, so the name depends on the language in use.
std::string OrderScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::ORDER)) + "_";
    const Entity* entity = currentOrder ? currentOrder->GetEntity() : nullptr;
    if (entity && entity->EntityType) name += Localization::GetTranslation(entity->EntityType->Title);
    return name;
}

void OrderScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    descriptionImage = bind.Get<engine::UiImage>("Panel/Portrait");
    descriptionText = bind.Get<engine::Text>("Panel/Description");
    itemTemplate = bind.Get<OrderScreenItem>("Panel/Items/Content/Item");
    experienceImage = bind.Get<engine::UiImage>("Panel/Rewards/Experience/Icon");
    experienceAmount = bind.Get<engine::Text>("Panel/Rewards/Experience/Amount");
    itemRewardContainer = bind.Node("Panel/Rewards/Item");
    itemRewardImage = bind.Get<engine::UiImage>("Panel/Rewards/Item/Icon");
    itemRewardAmount = bind.Get<engine::Text>("Panel/Rewards/Item/Amount");
}

void OrderScreen::Awake() {
    AbstractScreen<OrderScreen>::Awake();
    itemContainer = std::make_unique<ItemContainer>(itemTemplate.Get());
    // Set before the first UpdateContainer, so no row is added without its name. The removal
    // callback erases the row's map entry, which ends its connection and keeps no pointer to a
    // removed row.
    itemContainer->ItemAddedCallback = [this](OrderScreenItem* row) { OnRowAdded(row); };
    itemContainer->ItemRemovedCallback = [this](OrderScreenItem* row) { findClicks.erase(row); };
    buttonClicks += itemContainer->ClickSignal.Connect(this, &OrderScreen::OnItemClicked);
    // The backdrop and the close button lead to the same handler, so listeners cannot tell them
    // apart.
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect(this, &OrderScreen::OnCloseClicked);
}

void OrderScreen::OnDestroy() {
    AbstractScreen<OrderScreen>::OnDestroy();
    buttonClicks.Reset();
    findClicks.clear();
}

void OrderScreen::OnRowAdded(OrderScreenItem* row) {
    // Named after the item, so scripts and tests press what a player does.
    if (row->Data && row->Data->ItemType) row->GetSceneObject().SetName(row->Data->ItemType->Name());
}

// Fills the panel before showing it, so the rows of the previous order do not appear first.
void OrderScreen::Show(Order* order) {
    currentOrder = order;
    Refresh();
    Show();
}

void OrderScreen::Refresh() {
    // Before Awake there is no container to fill, and ForwardFindClicks below uses it without a
    // check.
    if (!itemContainer) return;
    std::vector<OrderItem*> lines;
    // Null lines are left out, so an order with three entries of which one is null gets two rows.
    // The order keeps ownership; the rows receive plain pointers.
    if (currentOrder)
        for (const auto& item : currentOrder->Items)
            if (item) lines.push_back(item.get());
    itemContainer->UpdateContainer(lines, false);
    ForwardFindClicks();
    RefreshRewards();
    RefreshDescription();
}

// Has to follow UpdateContainer, because it connects the rows that the container holds at that
// moment.
void OrderScreen::ForwardFindClicks() {
    // Made anew on every refresh, so a row forwards a click once.
    for (OrderScreenItem* row : itemContainer->Items())
        findClicks[row] = row->FindResourceClickedSignal.Connect(this, &OrderScreen::OnFindClicked);
}

void OrderScreen::RefreshRewards() {
    const IReward* reward = currentOrder ? currentOrder->Reward.get() : nullptr;
    // Without an item reward the whole node is hidden, and its amount and icon simply keep their
    // old values out of sight.
    if (engine::SceneObject* container = itemRewardContainer.Get()) container->SetActive(reward != nullptr);
    if (reward) {
        SetText(itemRewardAmount, std::to_string(reward->Amount()));
        ItemIconStyle::Apply(itemRewardImage.Get(), reward->Sprite());
    }
    const auto& experience = currentOrder ? currentOrder->ExperienceReward : nullptr;
    // The experience part is not hidden: an order without such a reward, or no order at all, shows
    // 0.
    SetText(experienceAmount, std::to_string(experience ? experience->Amount() : 0));
    ItemIconStyle::Apply(experienceImage.Get(), experience ? experience->Sprite() : std::string());
}

void OrderScreen::RefreshDescription() {
    const CharacterType* character = currentOrder ? currentOrder->Character : nullptr;
    ItemIconStyle::Apply(descriptionImage.Get(), character ? character->Icon : std::string());
    // With no order the text is set to empty, so the words of the last one do not linger.
    SetText(descriptionText, currentOrder ? currentOrder->Text : std::string());
}

const std::vector<OrderScreenItem*>& OrderScreen::Rows() const {
    // Rows returns a reference, so the empty list used before Awake must outlive the call.
    static const std::vector<OrderScreenItem*> none;
    return itemContainer ? itemContainer->Items() : none;
}

// Reads the flag that RefreshRewards last put on the node and not the order itself, so a changed
// order counts only after a refresh.
bool OrderScreen::ShowsItemReward() const {
    const engine::SceneObject* container = itemRewardContainer.Get();
    return container && container->ActiveSelf();
}

std::string OrderScreen::ExperienceText() const { return TextOf(experienceAmount); }

}  // namespace canopy
