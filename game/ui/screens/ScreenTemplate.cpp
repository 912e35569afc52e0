#include "game/ui/screens/ScreenTemplate.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/ui/widgets/UiFields.h"

namespace canopy {

void ScreenTemplate::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ui_fields::ReadString(fields, "template", templatePath, context);
}

void ScreenTemplate::Awake() {
    if (!templatePath.empty()) GetRuntime().Templates().Instantiate(templatePath, &GetSceneObject());
}

}  // namespace canopy
