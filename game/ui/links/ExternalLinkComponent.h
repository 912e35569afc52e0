#pragma once
// A button that leads to a web page: its click asks before opening "url"
// (ExternalLinks). The animated button is the one on the same object.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class AnimatedButton;

class ExternalLinkComponent : public engine::Component {
public:
    std::string url;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
    void Awake() override;
    void OnDestroy() override { click.Reset(); }

private:
    engine::ScopedConnection click;
};

}  // namespace canopy
