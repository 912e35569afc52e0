#pragma once
// The buttons of placing a decoration: place, cancel and turn, with the
// price of a new one or a "done" label for a move. The place button is
// shown only while the ghost stands where the decoration fits; the turn
// button only for types that may turn.
//
// Nodes: "Panel/PlaceButton", "Panel/CancelButton", "Panel/RotateButton"
// (AnimatedButtons), "Panel/PlaceButton/Cost" (an ImageTextWidget),
// "Panel/PlaceButton/Done" (a Text).

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedButton;
class Decoration;
class ImageTextWidget;

class DecorationPlacementScreen : public AbstractScreen<DecorationPlacementScreen> {
public:
    Signal<> DoneClickedSignal;
    Signal<> CancelClickedSignal;
    Signal<> RotateClickedSignal;

    void Setup(const Decoration& decoration, bool isNew);
    void SetPlaceButtonInteractable(bool on);
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::DECORATION_PLACEMENT)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    engine::Handle<AnimatedButton> placeButton;
    engine::Handle<AnimatedButton> cancelButton;
    engine::Handle<AnimatedButton> rotateButton;
    engine::Handle<ImageTextWidget> costWidget;
    engine::Handle<engine::Text> doneLabel;
    engine::ConnectionGroup clicks;
};

}  // namespace canopy
