#pragma once
// The watering mode, opened from the HUD or a tree panel: only the
// watering and fruit-job icons show, with the water can's panel. Tapping a
// tree that can be watered, or its watering icon, starts its grow-fruit job
// and the mode stays for the next tree; a tree with a job or water is
// handled as in the idle state; a tap beside the trees leaves the mode, and
// the Backpack button opens the backpack.

#include "engine/core/ConnectionGroup.h"
#include "engine/input/GestureRecognizer.h"
#include "game/states/AbstractState.h"

namespace engine {
class SceneObject;
struct Gesture;
}  // namespace engine

namespace canopy {

class TreeEntity;
class TreeEntityView;

class WaterState : public AbstractState {
public:
    // Watering, fruit job done and fruit job status.
    static constexpr int WORLD_ICON_MASK = 416;

    // Starts the tree's grow-fruit job; the pending check follows a start.
    static void WaterTree(TreeEntity& tree);
    // The tree view on the object or one of its parents.
    static TreeEntityView* TreeViewAt(engine::SceneObject* object);
    // A tap beside the trees leaves the mode. The ground is never picked (the
    // picker skips the floors), so a tap on the world that picked nothing is a
    // tap on the ground too; a tap over the interface stays.
    static bool LeavesOn(engine::SceneObject* picked, bool overUI) { return !overUI && !TreeViewAt(picked); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}
    // A machine that ends while watering must not leave the tap listener behind.
    void OnDestroy() override { StopTapListener(); }

private:
    void StopTapListener();
    void OnTap(const engine::Gesture& gesture);
    void OnTreeClicked(TreeEntityView* view);
    void OnWaterIconClicked(TreeEntity* tree);
    void OnInventoryClicked();

    engine::GestureRecognizer::ListenerId tapListener = 0;
    engine::ConnectionGroup activeConnections;
};

}  // namespace canopy
