/*
 * Keeps a column of counters cloned from one inactive template and routes each collected pickup to
 * the counter of its item type. TweenReward finds or makes that counter and hands the pickup over;
 * when the counter reports that it is done, OnCounterDone removes it and hides the screen if none
 * is left.
 */
#include "game/ui/hud/InventoryCountScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/SceneObjectHelper.h"
#include "game/economy/ItemReward.h"
#include "game/ui/hud/InventoryItemCounter.h"

namespace canopy {

void InventoryCountScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "counterSpacing", counterSpacing);
}

void InventoryCountScreen::BindNodes(engine::UiBinder& bind) {
    counterTemplate = bind.Get<InventoryItemCounter>("Counter");
    if (InventoryItemCounter* original = counterTemplate.Get()) original->GetSceneObject().SetActive(false);
}

// Picks the lowest slot not in use, so gaps are filled first: with slots 0 and 2 taken it returns
// 1. Once 0 to 19 are all taken it returns 20, which further counters then share.
int InventoryCountScreen::FreePositionIndex() const {
    for (int index = 0; index < MAX_POSITION_INDEX; ++index)
        if (std::none_of(counters.begin(), counters.end(),
                         [index](const InventoryItemCounter* counter) { return counter->PositionIndex == index; }))
            return index;
    return MAX_POSITION_INDEX;
}

InventoryItemCounter* InventoryCountScreen::MakeCounter(const ItemReward& reward) {
    InventoryItemCounter* original = counterTemplate.Get();
    if (!original) return nullptr;
    engine::SceneObject& source = original->GetSceneObject();
    InventoryItemCounter* counter = SceneObjectHelper::InstantiateAsChild<InventoryItemCounter>(source.Parent(), original, false);
    if (!counter) return nullptr;
    // The template was switched off when bound, so its clone is switched on explicitly.
    counter->GetSceneObject().SetActive(true);
    const int index = FreePositionIndex();
    counter->Setup(reward.GetItemType(), index);
    // Slot 2 with a spacing of 70 lies 140 below the template.
    counter->GetSceneObject().localPosition =
        source.localPosition + engine::Vector3(0.0f, -static_cast<float>(index) * counterSpacing, 0.0f);
    counterDone[counter] = counter->DoneSignal.Connect(this, &InventoryCountScreen::OnCounterDone);
    counters.push_back(counter);
    return counter;
}

void InventoryCountScreen::TweenReward(const ItemReward& reward, engine::SceneObject* subject, int itemCount) {
    Show();
    const auto found = std::find_if(counters.begin(), counters.end(), [&reward](const InventoryItemCounter* counter) {
        return counter->ItemType == reward.GetItemType();
    });
    InventoryItemCounter* counter = found != counters.end() ? *found : MakeCounter(reward);
    // The counter destroys the subject after its flight; without a counter that has to happen
    // here, or the icon would stay in the scene.
    if (counter)
        counter->Add(subject, itemCount);
    else if (subject)
        engine::SceneObject::Destroy(subject);
}

void InventoryCountScreen::OnCounterDone(InventoryItemCounter* counter) {
    // The list and the connection map use the pointer as their key, so both forget the counter
    // before its object is destroyed.
    counterDone.erase(counter);
    counters.erase(std::remove(counters.begin(), counters.end(), counter), counters.end());
    engine::SceneObject::Destroy(&counter->GetSceneObject());
    if (counters.empty()) Hide();
}

}  // namespace canopy
