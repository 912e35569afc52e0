#pragma once
// One piece of an area's scenery with a dry and a green look. The area's eco
// point tells it which to show, the nearest pieces first; an animated change
// to green plays the piece's effects at their locators.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class SetDressingComponent : public engine::Component {
public:
    struct Effect {
        engine::Handle<engine::SceneObject> Locator;
        // The pooled effect's template.
        std::string VfxPrefab;
    };

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // Shows the green or the dry objects; effects only on an animated change
    // to green. The own object follows isDrySelf, else isGreenSelf.
    void SetState(bool isGreen, bool instant);

    bool HasDelay() const { return hasDelay; }

    bool hasDelay = true;
    bool isDrySelf = false;
    bool isGreenSelf = false;
    std::vector<engine::Handle<engine::SceneObject>> dryObjects;
    std::vector<engine::Handle<engine::SceneObject>> greenObjects;
    std::vector<Effect> vfxs;
};

}  // namespace canopy
