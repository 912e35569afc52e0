#pragma once
// Switches a widget between named looks (VisualState): SetState shows the
// new state's widgets and objects and hides those of the other states that
// it does not share. An unknown id logs an error and hides everything;
// switching to the current state does nothing. Embedded as a field of the
// widget that owns it; read from content as
//   "visualStates": [ { "stateId": "Full", "visibleWidgets": ["Icon"], "visibleObjects": ["Badge"] } ]

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/widgets/VisualState.h"

namespace engine {
class SceneReadContext;
}

namespace canopy {

class VisualStateMachine {
public:
    std::vector<VisualState> visualStates;

    void SetState(const std::string& id, bool instant = false);
    void SetNone(bool instant = false) { SetState(std::string(), instant); }
    // None until the first SetState, and after SetNone or an unknown id.
    std::optional<std::string> CurrentStateId() const;

    // Reads the list under the field of the owner's fields.
    void Read(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context);

private:
    const VisualState* currentState = nullptr;
};

}  // namespace canopy
