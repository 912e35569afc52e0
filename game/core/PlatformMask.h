#pragma once
// Switches its object on or off by the running platform when it is enabled,
// for parts of a scene that exist on some platforms only.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace canopy {

class PlatformMask : public engine::Component {
public:
    enum class Behaviour : std::int32_t {
        OnlyActiveOnMatch = 0,
        OnlyActiveOnNoMatch = 1,
    };

    // Any other value leaves the object as it is.
    Behaviour behaviour = Behaviour::OnlyActiveOnMatch;
    // Run-time platform names, as engine::Runtime::PlatformName() gives them.
    std::vector<std::string> platforms;

    // "behaviour": the number or the name of a Behaviour; "platforms": names.
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    bool IsRunningPlatformListed() const;

protected:
    void OnEnable() override;
};

}  // namespace canopy
