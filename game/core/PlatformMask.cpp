/*
 * Compares the running platform's name with an authored list and sets the object's active state
 * from the result each time the component is enabled.
 */
#include "game/core/PlatformMask.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void PlatformMask::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    if (const auto found = fields.find("behaviour"); found != fields.end()) {
        if (found->is_number_integer()) {
            // The number is cast without a range check: 7, for example, becomes a value that
            // matches no case in OnEnable, so the object keeps its state.
            behaviour = static_cast<Behaviour>(found->get<std::int32_t>());
        } else if (found->is_string() && found->get<std::string>() == "OnlyActiveOnMatch") {
            behaviour = Behaviour::OnlyActiveOnMatch;
        } else if (found->is_string() && found->get<std::string>() == "OnlyActiveOnNoMatch") {
            behaviour = Behaviour::OnlyActiveOnNoMatch;
        } else {
            context.Error("behaviour", "expected 0, 1, \"OnlyActiveOnMatch\" or \"OnlyActiveOnNoMatch\"");
        }
    }
    context.Read(fields, "platforms", platforms);
}

bool PlatformMask::IsRunningPlatformListed() const {
    const std::string& running = GetRuntime().PlatformName();
    // Names must match exactly, letter case included. With no platforms listed nothing matches, so
    // OnlyActiveOnMatch switches the object off and OnlyActiveOnNoMatch switches it on.
    return std::find(platforms.begin(), platforms.end(), running) != platforms.end();
}

void PlatformMask::OnEnable() {
    switch (behaviour) {
        case Behaviour::OnlyActiveOnMatch:
            GetSceneObject().SetActive(IsRunningPlatformListed());
            break;
        case Behaviour::OnlyActiveOnNoMatch:
            GetSceneObject().SetActive(!IsRunningPlatformListed());
            break;
        default:
            break;
    }
}

}  // namespace canopy
