/*
 * Reads a template path from the scene data and, on waking, instantiates that template under its
 * own scene object. ReadFields has to come before Awake, which only logs an error when the path is
 * empty or the template cannot be made.
 */
#include "game/ui/ScreenTemplateComponent.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/ui/UiFields.h"

namespace canopy {

void ScreenTemplateComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ui_fields::ReadString(fields, "template", templatePath, context);
}

void ScreenTemplateComponent::Awake() {
    if (templatePath.empty()) {
        engine::Log::Error("ScreenTemplateComponent on '" + GetSceneObject().Name() + "' names no template");
        return;
    }
    if (!GetRuntime().Templates().Instantiate(templatePath, &GetSceneObject()))
        engine::Log::Error("ScreenTemplateComponent: no template '" + templatePath + "'");
}

}  // namespace canopy
