#pragma once
// A simple tab button (the inventory's categories): a click on its button
// raises TabClickedSignal with the tab; SetActive shows offImage's object
// exactly while the tab is not the current one. The screen that owns the
// tabs listens and marks the current one.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace engine {
class UiImage;
}

namespace canopy {

class AnimatedButton;

class TabComponent : public engine::Component {
public:
    Signal<TabComponent*> TabClickedSignal;
    engine::Handle<AnimatedButton> button;
    engine::Handle<engine::UiImage> offImage;

    void SetActive(bool active);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonClicked() { TabClickedSignal.Dispatch(this); }

    engine::ScopedConnection buttonClick;
};

}  // namespace canopy
