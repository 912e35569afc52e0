#pragma once
// The camera sequence in which a completed eco point turns its area green:
// the camera flies to the eco point and zooms in, punches as the area turns
// green, then lets go, zooms back out and hands over to the idle state.
// Parameter 0: the EcoPointView. Taps reach no state meanwhile.

#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class EcoPointView;

class EcoState : public AbstractState {
public:
    static constexpr float FOCUS_TIME = 0.8f;
    static constexpr float ZOOM_TIME = 1.0f;

protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}

private:
    static void FocusOn(const EcoPointView& view);
    static void TurnGreen(EcoPointView& view);
    void ZoomBack(float zoom);
};

}  // namespace canopy
