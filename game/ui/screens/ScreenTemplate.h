#pragma once
// Places a screen authored as a template (content/Templates/Screens/...)
// under this object of the game scene when the scene wakes, so each screen
// keeps its own file and the scene only says where it goes.

#include <string>

#include "engine/scene/Component.h"

namespace canopy {

class ScreenTemplate : public engine::Component {
public:
    // authored: the template path, "Screens/HUDScreen"
    std::string templatePath;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
};

}  // namespace canopy
