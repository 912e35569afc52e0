#pragma once
// An authoring step: swaps every old fog wall tile below this object for a
// copy of a fog cover template under the parent, in the tile's local pose.
//
// Authored fields: "fogPrefab" (a template name), "parent" (object path).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class FogComponentReplacer : public engine::Component {
public:
    std::string fogPrefab;
    engine::Handle<engine::SceneObject> parent;

    // Returns how many tiles were replaced.
    int Replace();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
