#pragma once
// An animated button with an on/off value (the settings switches): a
// release flips it while IsToggleable; each write shows the objects of
// activeVisuals or of inactiveVisuals and raises OnValueChange, also when
// the value did not change. It always has a click listener, so it always
// animates.

#include <vector>

#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

class AnimatedToggle : public AnimatedButton {
public:
    Signal<bool> OnValueChange;
    bool IsToggleable = true;
    std::vector<engine::Handle<engine::SceneObject>> activeVisuals;
    std::vector<engine::Handle<engine::SceneObject>> inactiveVisuals;

    bool ToggleValue() const { return toggleValue; }
    void SetToggleValue(bool value);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    void ApplyVisuals();
    void OnReleased();
    static void OnClicked() {}

    bool toggleValue = false;
};

}  // namespace canopy
