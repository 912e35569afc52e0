#pragma once
// Placing a decoration: a new one bought from the catalogue, or a placed
// one moved after a long press. Its view rides on the placement ghost,
// which follows drags that start on it and jumps to taps; the screen's
// place button shows while the ghost stands where the decoration fits.
// Placing a new one pays its price first (DecorationPurchase: at once, or
// through the buy-missing popup or the shop), then it joins the world's
// list; a move keeps its record and pays nothing. Both announce
// DecorationPlacedSignal. After a new one its kind's placement dialog (if
// any) is triggered, to play once the player is back in the world, and the
// catalogue comes back 0.5 s later, input blocked meanwhile; a move returns
// to the idle state.
//
// Parameters: [0] bool, new; [1] the DecorationType to buy (new) or the
// placed Decoration (a move). Authored field: "placementViewPrefab".

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Decoration;
class DecorationPlacementView;
class DecorationView;

class DecorationPlacementState : public AbstractState {
public:
    static constexpr float RETURN_DELAY = 0.5f;

    std::string placementViewPrefab = "Views/DecorationPlacementView";

    DecorationPlacementView* Ghost() const { return placementView.Get(); }
    const std::shared_ptr<Decoration>& Placing() const { return decoration; }
    bool IsNew() const { return isNew; }

    // The screen's signals; public for the tests.
    void OnDone();
    void OnCancel();
    void OnRotate();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    bool Begin();
    void ListenToGestures();
    void StopListening();
    void ShowGhost(DecorationView& view);
    bool Carrying() const;
    void OnTap(const engine::Gesture& gesture);
    void OnDragStart(const engine::Gesture& gesture);
    void OnDrag(const engine::Gesture& gesture);
    void OnDragEnd(const engine::Gesture& gesture);
    void Place();
    void PutBack();
    void Clear();

    engine::Handle<DecorationPlacementView> placementView;
    engine::Handle<DecorationView> decorationView;
    std::shared_ptr<Decoration> decoration;
    bool isNew = false;
    bool draggingGhost = false;
    engine::GestureRecognizer::ListenerId listeners[5] = {0, 0, 0, 0, 0};
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
