#pragma once
// The view of a planted tree: its growth as a series of stage visuals (the
// planting hole first), the growth waiting to be collected, and the tap.
// Taps dispatch TreeClickedSignal.
//
// Authored fields: "holeStageVisualTemplate" and "growthPendingVfxTemplate"
// (template paths), "holeStageDuration" (seconds, 0.4).

#include <string>

#include "engine/routine/Routine.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/views/GridEntityView.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class TreeEntity;
class TreeType;
class TreeVisualComponent;

class TreeEntityView : public GridEntityView {
public:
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
    engine::Routine GrowStages();
    void StopListening();

    engine::Handle<TreeVisualComponent> treeVisual;
    engine::Handle<engine::SceneObject> growthPendingVfx;
    TreeEntity* listenedTree = nullptr;
    int currentStageIndex = -1;
};

}  // namespace canopy
