#pragma once
// The column of item counters that collected pickups fly into: one counter
// per item type, stacked downward, each removed when it is done; the screen
// hides when the last one goes.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class InventoryItemCounter;
class ItemReward;

class InventoryCountScreen : public AbstractScreen<InventoryCountScreen> {
public:
    static constexpr int MAX_POSITION_INDEX = 20;

    // authored
    float counterSpacing = 70.0f;

    std::string GetScreenName() const override { return "NONE"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    void TweenReward(const ItemReward& reward, engine::SceneObject* subject, int itemCount);
    const std::vector<InventoryItemCounter*>& Counters() const { return counters; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    InventoryItemCounter* MakeCounter(const ItemReward& reward);
    int FreePositionIndex() const;
    void OnCounterDone(InventoryItemCounter* counter);

    engine::Handle<InventoryItemCounter> counterTemplate;
    std::vector<InventoryItemCounter*> counters;
    std::unordered_map<InventoryItemCounter*, engine::ScopedConnection> counterDone;
};

}  // namespace canopy
