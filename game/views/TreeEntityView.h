#pragma once
// The view of a planted tree: its growth as a series of stage visuals (the
// planting hole first), the growth waiting to be collected, and the tap.
// Taps dispatch TreeClickedSignal.
//
// Authored fields: "holeStageVisualTemplate" and "growthPendingVfxTemplate"
// (template paths), "holeStageDuration" (seconds, 0.4).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/core/Math.h"
#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/views/GridEntityView.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class GenericWorldIcon;
class GrowingFruitComponent;
class WaterWorldIcon;
class ProductComponent;
class TreeEntity;
class TreeType;
class TreeVisualComponent;

class TreeEntityView : public GridEntityView {
public:
    static constexpr float DEFAULT_PENDING_EFFECT_HEIGHT = 1.2f;
    enum class FruitState { None = 0, Growing = 1, Done = 2 };

    TreeEntity* Tree() const;
    TreeVisualComponent* TreeVisual() const { return treeVisual.Get(); }
    engine::Vector3 WorldPosition() const;
    int CurrentStageIndex() const { return currentStageIndex; }

    void LinkModel(std::shared_ptr<Entity> entity) override;
    // Picks the stage from the grow job's progress and shows it when it changed.
    void HandleGrowing(bool showAnimation, bool forceUpdate);
    // Shows the stage's visual (-1: the planting hole).
    void SetTreeGrowth(bool showAnimation, int stageIndex, const TreeType& type);
    // Every remaining stage, 0.45 s apart.
    void GrowToLastStage();
    void HandlePendingGrowRewardCollect();
    // Fruits show once a fruit job is done; growing fruits only while one runs.
    void SetFruitsVisible(FruitState state, bool forceUpdate);
    FruitState CurrentFruitState() const { return currentFruitState; }
    // Water visuals show while the tree holds water; its collect icon a
    // second after the water came (at once when instant).
    void UpdateWaterVisibility(bool instant);
    void UpdateWaterIcon(bool hasWater);
    void UpdateReadyForRetirementVisibility();
    void UpdateCanbeWateredVisibility();
    GenericWorldIcon* HarvestWaterIcon() const { return harvestWaterIcon.Get(); }
    bool IsWaterIconPending() const { return waterIconRoutine.IsRunning(); }
    GenericWorldIcon* ReadyForRetirementIcon() const { return readyForRetirementIcon.Get(); }
    WaterWorldIcon* WateringWorldIcon() const { return wateringWorldIcon.Get(); }
    // Shows or hides the products one after another, 0.1 s apart, in the slot's routine.
    void ShowProductAnimation(const std::vector<ProductComponent*>& products, bool visible,
                              engine::RoutineHandle& slot, bool instant);

    std::string holeStageVisualTemplate;
    std::string growthPendingVfxTemplate;
    float holeStageDuration = 0.4f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnUpdate() override;
    void OnClicked() override;
    void OnDisposed() override;
    void OnDestroy() override;

private:
    void OnFullyGrown() { GrowToLastStage(); }
    void OnWaterChanged() { UpdateWaterVisibility(false); }
    engine::Routine ShowWaterIconLater();
    // Drops the pending water icon, so it never comes for water gone or a view gone.
    void CancelWaterIconDelay();
    float PendingEffectHeight() const;
    GenericWorldIcon* CreateTreeIcon(const std::string& sprite, int kind, engine::ScopedConnection& click);
    void RemoveIcons();
    void GatherProducts();
    engine::Routine PlayProducts(std::vector<engine::Handle<ProductComponent>> products, bool visible, bool instant);
    engine::Routine GrowStages();

    engine::Handle<TreeVisualComponent> treeVisual;
    engine::Handle<engine::SceneObject> growthPendingVfx;
    engine::ConnectionGroup treeChanges;
    int currentStageIndex = -1;
    std::vector<ProductComponent*> fruits;
    std::vector<ProductComponent*> waters;
    std::vector<GrowingFruitComponent*> growingFruits;
    FruitState currentFruitState = FruitState::None;
    engine::RoutineHandle showFruitsRoutine;
    engine::RoutineHandle showWatersRoutine;
    engine::RoutineHandle waterIconRoutine;
    engine::Handle<GenericWorldIcon> harvestWaterIcon;
    engine::Handle<GenericWorldIcon> readyForRetirementIcon;
    engine::Handle<WaterWorldIcon> wateringWorldIcon;
    engine::ScopedConnection harvestWaterClick;
    engine::ScopedConnection retirementClick;
    engine::ScopedConnection wateringClick;
};

}  // namespace canopy
