#pragma once
// Shows the build number ("#12") in the text on the same object, so a player
// can quote it with a bug report.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace canopy {

class BuildNummerComponent : public engine::Component {
public:
    void Awake() override;

private:
    engine::Handle<engine::Text> buildNumberTextfield;
};

}  // namespace canopy
