#pragma once
// A short particle effect played at a world position from a pool per
// template (a template path under content/Templates). Instances retire after
// their maximum duration or when the object they follow goes, and are
// reused oldest-retired first; the pool never destroys any.
//
//   PooledEffect::Play("Effects/Sparkle", position, nullptr);
//
// Authored field on the template's root: "maxDuration" (seconds, 2; 0 or
// less: no limit).

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace canopy {

class PooledEffect : public engine::Component {
public:
    static PooledEffect* Play(const std::string& templatePath, const engine::Vector3& position,
                              engine::SceneObject* parent);
    static PooledEffect* Play(const std::string& templatePath, const engine::Vector3& position,
                              const engine::Quaternion& rotation, engine::SceneObject* followTarget,
                              engine::SceneObject* parent);
    static void Prewarm(const std::string& templatePath, std::size_t amount);
    static void ClearAll();
    static std::size_t ActiveCount() { return activeInstances.size(); }
    static std::size_t RetiredCount(const std::string& templatePath);
    // Forgets the pools and the default parent (a new runtime, tests).
    static void ResetPools();

    void Retire();
    bool IsRetired() const { return isRetired; }
    float MaxDuration() const { return maxDuration; }
    const std::string& Template() const { return templatePath; }

    float maxDuration = 2.0f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static PooledEffect* MakeInstance(const std::string& templatePath, engine::SceneObject* parent);
    static engine::SceneObject* DefaultParent();
    static double Now();

    bool isRetired = false;
    double startTime = 0.0;
    std::string templatePath;
    std::vector<engine::ParticleSystem*> particleSystems;
    engine::Handle<engine::SceneObject> followTarget;
    bool shouldFollowTarget = false;

    static inline std::vector<PooledEffect*> activeInstances;
    static inline std::map<std::string, std::deque<PooledEffect*>> retiredInstances;
    static inline engine::Handle<engine::SceneObject> defaultParent;
};

}  // namespace canopy
