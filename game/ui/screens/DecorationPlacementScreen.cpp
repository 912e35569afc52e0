/*
 * Turns the clicks of three buttons into signals and shows the parts that suit the decoration
 * being placed. It takes no decision about the placement: whoever drives it listens to the
 * signals, calls Setup for the decoration and switches the place button through
 * SetPlaceButtonInteractable.
 */
#include "game/ui/screens/DecorationPlacementScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"

namespace canopy {

namespace {

// Switches the scene object that carries the component, and thus the nodes beneath it; an unbound
// part is skipped.
template <class T> void SetShown(const engine::Handle<T>& part, bool on) {
    if (T* found = part.Get()) found->GetSceneObject().SetActive(on);
}

}  // namespace

void DecorationPlacementScreen::BindNodes(engine::UiBinder& bind) {
    placeButton = bind.Get<AnimatedButton>("Panel/PlaceButton");
    cancelButton = bind.Get<AnimatedButton>("Panel/CancelButton");
    rotateButton = bind.Get<AnimatedButton>("Panel/RotateButton");
    costWidget = bind.Get<ImageTextWidget>("Panel/PlaceButton/Cost");
    doneLabel = bind.Get<engine::Text>("Panel/PlaceButton/Done");
    if (engine::Text* done = doneLabel.Get()) done->SetText(Localization::GetTranslation("UI/Screen/DecorationPlacement/Done"));
}

void DecorationPlacementScreen::Awake() {
    AbstractScreen<DecorationPlacementScreen>::Awake();
    if (AnimatedButton* button = placeButton.Get()) clicks += button->OnClick.Connect([this] { DoneClickedSignal.Dispatch(); });
    if (AnimatedButton* button = cancelButton.Get())
        clicks += button->OnClick.Connect([this] { CancelClickedSignal.Dispatch(); });
    if (AnimatedButton* button = rotateButton.Get())
        clicks += button->OnClick.Connect([this] { RotateClickedSignal.Dispatch(); });
}

// The click lambdas hold this, so their connections must not outlive the screen.
void DecorationPlacementScreen::OnDestroy() {
    AbstractScreen<DecorationPlacementScreen>::OnDestroy();
    clicks.Reset();
}

// The price and the done label exclude each other: a new decoration shows its price, a moved one
// the label. A decoration without a type gets no turn button.
void DecorationPlacementScreen::Setup(const Decoration& decoration, bool isNew) {
    const DecorationType* type = decoration.Type;
    if (ImageTextWidget* cost = costWidget.Get(); cost && type)
        cost->Setup(ImageTextWidget::Data(type->Cost.Sprite(), 0, type->Cost.Amount(), ImageTextWidget::TextColor::Default));
    SetShown(costWidget, isNew);
    SetShown(doneLabel, !isNew);
    SetShown(rotateButton, type && type->IsRotatable);
}

// Despite the name, this shows or hides the whole button, and the price or done label beneath it
// goes with it. Setup does not touch the button itself, so the last value given here stays in
// force for the next decoration.
void DecorationPlacementScreen::SetPlaceButtonInteractable(bool on) { SetShown(placeButton, on); }

}  // namespace canopy
