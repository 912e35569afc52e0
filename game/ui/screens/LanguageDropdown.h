#pragma once
// The language choice as a drop-down, for screens that have no room for the
// language popup: a button opens the list of offered languages, one ticked
// option each, cloned from a hidden example; the background closes it. A
// tick switches the language at once. Options are named "<index> <language>",
// so the index is the number before the first blank.

#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace engine {
class Toggle;
}

namespace canopy {

class AnimatedButton;

class LanguageDropdown : public engine::Component {
public:
    Signal<int> ChangedValueSignal;
    engine::Handle<AnimatedButton> changeLanguageButton;
    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<engine::SceneObject> dropdownContainer;
    engine::Handle<engine::SceneObject> itemContainer;
    engine::Handle<engine::Toggle> exampleOption;

    // The index an option's name starts with; -1 when there is none.
    static int IndexOfOptionName(const std::string& name);

    void Show();
    void Hide();
    // Raises ChangedValueSignal, which ticks the option of the index.
    void SetValue(int index) { ChangedValueSignal.Dispatch(index); }
    const std::vector<engine::Handle<engine::Toggle>>& Options() const { return options; }
    engine::Toggle* CurrentToggle() const { return currentToggle.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override { connections.Reset(); }

private:
    void SetupLanguages();
    void AddOptions(const std::vector<std::string>& languages, const std::string& tick);
    void OnToggleClicked(engine::Toggle* toggle);
    void OnValueChanged(int index);

    std::vector<engine::Handle<engine::Toggle>> options;
    engine::Handle<engine::Toggle> currentToggle;
    bool isInitialized = false;
    engine::ConnectionGroup connections;
};

}  // namespace canopy
