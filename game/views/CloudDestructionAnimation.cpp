/*
 * Picks one of two particle templates by the corner flag, plays a copy under this object and waits
 * a set time, after which the base class destroys the object. The fog data is read as the burst
 * starts, so SetFogData has to come before Destroy().
 */
#include "game/views/CloudDestructionAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"

namespace canopy {

void CloudDestructionAnimation::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "particleTemplateSquare", particleTemplateSquare);
    context.Read(fields, "particleTemplateDiagonal", particleTemplateDiagonal);
    context.Read(fields, "waitForSecond", waitForSecond);
    context.Read(fields, "isShowingCorner", isShowingCorner);
    context.Read(fields, "eulerAngles", eulerAngles);
}

void CloudDestructionAnimation::SetFogData(bool showingCorner, const engine::Vector3& angles) {
    isShowingCorner = showingCorner;
    eulerAngles = angles;
}

void CloudDestructionAnimation::Burst() {
    const std::string& path = isShowingCorner ? particleTemplateDiagonal : particleTemplateSquare;
    // Without a path there are no particles, but PlayDestruction still waits and the object still
    // goes.
    if (path.empty()) return;
    engine::SceneObject* burst = GetRuntime().Templates().Instantiate(path, &GetSceneObject());
    if (!burst) {
        engine::Log::Warning("No cloud burst template '" + path + "'");
        return;
    }
    // The copy sits at the animation's own origin and takes only its turn from the fog data.
    burst->localPosition = engine::Vector3(0.0f);
    burst->localRotation = engine::FromEulerDegrees(eulerAngles);
    if (auto* system = burst->GetComponentInChildren<engine::ParticleSystem>()) system->Play();
}

engine::Routine CloudDestructionAnimation::PlayDestruction() {
    Burst();
    // The wait does not follow the particles' length: with waitForSecond at 1, an effect lasting 2
    // seconds loses its second half.
    co_await engine::WaitForSeconds{waitForSecond};
}

}  // namespace canopy
