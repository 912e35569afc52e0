#pragma once
// A child whose place among its siblings follows its priority. While
// enabled it is registered with the SceneObjectOrderer of its parent, which
// is added to the parent when missing. It needs a parent to take part.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class SceneObjectOrderer;

class OrderedSceneObject : public engine::Component {
public:
    // Sort key, highest first.
    std::int32_t Priority = 0;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<SceneObjectOrderer> orderer;
};

}  // namespace canopy
