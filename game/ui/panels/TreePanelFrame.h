#pragma once
// What every tree panel has: the panel node that follows a world object,
// the tree type's title and the close button. The screens own one each.
//
// Nodes below the screen: Panel, Panel/Title, Panel/CloseButton.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace engine {
class SceneObject;
class Text;
class UiBinder;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class TreeType;

class TreePanelFrame {
public:
    void Bind(engine::UiBinder& bind);
    // Dispatches the signal on every press of the close button.
    void ConnectClose(Signal<>& backClick);
    void SetTitle(const TreeType* type);
    // The object followed from now on; null leaves the panel where it is.
    void Follow(engine::SceneObject* target) { this->target = target; }
    // Moves the panel to the followed object's screen point.
    void Place(engine::SceneObject& screenRoot) const;
    void SetActive(bool active) const;

    engine::SceneObject* Panel() const { return panel.Get(); }
    engine::SceneObject* Target() const { return target.Get(); }
    engine::Text* Title() const { return title.Get(); }

private:
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::Text> title;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<engine::SceneObject> target;
    engine::ScopedConnection closeClick;
};

}  // namespace canopy
