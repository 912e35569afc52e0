#pragma once
// The common ground of the states that show a tree's panel: the tree read
// from parameter 0, the object the panel follows (the tree's job target),
// and the way out: back, any camera drag, or a touch down beside the
// interface returns to the idle state.

#include <memory>

#include "game/states/AbstractState.h"
#include "game/states/PanelStateInput.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class TreeEntity;

class TreePanelState : public AbstractState {
public:
    TreeEntity* Tree() const { return treeEntity.lock().get(); }
    // The tree's view's job target, else its view; null without a view.
    static engine::SceneObject* TargetOf(const TreeEntity& tree);

protected:
    // Reads the tree of parameter 0 (null when there is none).
    TreeEntity* ReadTree();
    void ListenToLeave();
    // Stops listening and releases the camera.
    void StopListening() { input.Stop(); }
    void ReturnToDefault();

private:
    std::weak_ptr<TreeEntity> treeEntity;
    PanelStateInput input;
};

}  // namespace canopy
