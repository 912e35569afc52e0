#pragma once
// Places a screen authored as a template (content/Templates/Screens/...)
// into the scene: when the holder wakes, a copy of the template becomes its
// child, so the screen is created with the scene as if placed there.
//
// Authored field: "template" (the template path, "Screens/AlertScreen").

#include <string>

#include "engine/scene/Component.h"

namespace canopy {

class ScreenTemplateComponent : public engine::Component {
public:
    std::string templatePath;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
};

}  // namespace canopy
