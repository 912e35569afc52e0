#include "game/creatures/spawning/IdleAnimalBehaviourView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/AnimalView.h"

namespace canopy {

void IdleAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimalBehaviourView::ReadFields(fields, context);
    context.Read(fields, "canBeMirrored", canBeMirrored);
}

void IdleAnimalBehaviourView::OnSpawned() {
    AnimalView* view = CurrentAnimalView();
    if (!view || !canBeMirrored) return;
    if (GetRuntime().RandomStream("animals").Value() > 0.5f)
        view->GetSceneObject().localScale = engine::Vector3(-1.0f, 1.0f, -1.0f);
}

}  // namespace canopy
