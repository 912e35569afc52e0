/*
 * Reads a template path from the scene's fields and, on waking, instantiates that template under
 * its own object; an empty path places nothing.
 */
#include "game/ui/screens/ScreenTemplate.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"

namespace canopy {

void ScreenTemplate::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "template", templatePath);
}

void ScreenTemplate::Awake() {
    if (!templatePath.empty()) GetRuntime().Templates().Instantiate(templatePath, &GetSceneObject());
}

}  // namespace canopy
