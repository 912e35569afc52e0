/*
 * Runs a tree panel through TreePanelFrame and adds a harvest counter and a clear button. Setup
 * decides whether the counter is seen, from the first reward of the tree's fruit job; showing then
 * activates the panel, and LateUpdate keeps it beside the target. Presses leave through the two
 * click signals.
 */
#include "game/ui/panels/RetireTreeScreen.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "game/economy/ItemReward.h"
#include "game/economy/RewardCollection.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeType.h"

namespace canopy {

void RetireTreeScreen::BindNodes(engine::UiBinder& bind) {
    frame.Bind(bind);
    counterContainer = bind.Node("Panel/Counter");
    counterTextField = bind.Get<engine::Text>("Panel/Counter/Text");
    clearButton = bind.Get<AnimatedButton>("Panel/ClearButton");
}

void RetireTreeScreen::Awake() {
    AbstractScreen<RetireTreeScreen>::Awake();
    frame.ConnectClose(BackClickSignal);
    if (AnimatedButton* button = clearButton.Get()) clearClick = button->OnClick.Connect(this, &RetireTreeScreen::OnClearClicked);
    LateUpdate();
}

void RetireTreeScreen::Setup(const TreeType& type, engine::SceneObject* target) {
    frame.SetTitle(&type);
    frame.Follow(target);
    engine::SceneObject* counter = counterContainer.Get();
    // Hidden first, so that a tree without fruit, which returns early below, does not keep the
    // counter of the tree shown before.
    if (counter) counter->SetActive(false);
    // A fruit job pays what it grows, so its rewards are read as it makes them.
    const std::vector<ItemReward> rewards =
        type.GrowFruitJobType ? type.GrowFruitJobType->CreateRewards().ItemRewards() : std::vector<ItemReward>();
    // The first reward alone names the fruit; a tree without a fruit job, or one with no item
    // rewards, yields null and keeps the counter hidden.
    const ItemType* fruit = rewards.empty() ? nullptr : rewards.front().GetItemType();
    if (!fruit) return;
    // The number is the type's MaxHarvests, since Setup is given the type and not a single tree.
    if (engine::Text* text = counterTextField.Get())
        text->SetText(Localization::GetTranslation("UI/Screen/RetireTree/Count", "max", type.MaxHarvests, "fruit",
                                                   Localization::GetTranslation(fruit->Title)));
    if (counter) counter->SetActive(true);
}

bool RetireTreeScreen::IsCounterShown() const {
    const engine::SceneObject* counter = counterContainer.Get();
    return counter && counter->ActiveSelf();
}

std::string RetireTreeScreen::CounterText() const {
    const engine::Text* text = counterTextField.Get();
    return text ? text->GetText() : std::string();
}

void RetireTreeScreen::LateUpdate() {
    if (IsShowing()) frame.Place(GetSceneObject());
}

void RetireTreeScreen::OnShow() {
    frame.SetActive(true);
    frame.Place(GetSceneObject());
}

}  // namespace canopy
