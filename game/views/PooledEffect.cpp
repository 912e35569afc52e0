/*
 * Keeps effect instances in a static list of active ones and, per template path, a queue of
 * retired ones. Play takes the front of the queue or makes a copy, places it and restarts its
 * particles. Update follows the target and calls Retire once the time is up or the target is gone,
 * which puts the instance at the end of its queue. Both pools hold plain pointers, so OnDestroy
 * has to take the instance out of them.
 */
#include "game/views/PooledEffect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/TransformHelper.h"

namespace canopy {

void PooledEffect::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "maxDuration", maxDuration);
}

double PooledEffect::Now() { return engine::Runtime::Current().Time().Time(); }

engine::SceneObject* PooledEffect::DefaultParent() {
    if (engine::SceneObject* held = defaultParent.Get()) return held;
    engine::SceneObject* made = engine::SceneObject::Create("Pooled Effects");
    TransformHelper::Reset(*made);
    defaultParent = made;
    return made;
}

PooledEffect* PooledEffect::MakeInstance(const std::string& path, engine::SceneObject* parent) {
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(path, parent);
    if (!copy) return nullptr;
    PooledEffect* effect = copy->GetComponent<PooledEffect>();
    if (!effect) effect = copy->AddComponent<PooledEffect>();
    // Retire and OnDestroy find the queue by this path, so it must be set before the instance
    // enters a pool.
    effect->templatePath = path;
    copy->GetComponentsInChildren(effect->particleSystems, true);
    return effect;
}

PooledEffect* PooledEffect::Play(const std::string& path, const engine::Vector3& position, engine::SceneObject* parent) {
    return Play(path, position, engine::IdentityRotation(), nullptr, parent);
}

PooledEffect* PooledEffect::Play(const std::string& path, const engine::Vector3& position,
                                 const engine::Quaternion& rotation, engine::SceneObject* follow,
                                 engine::SceneObject* parent) {
    if (path.empty()) {
        engine::Log::Error("Trying to play a pooled effect but given prefab is null.");
        return nullptr;
    }
    if (!parent) parent = DefaultParent();
    std::deque<PooledEffect*>& retired = retiredInstances[path];
    PooledEffect* instance = nullptr;
    if (!retired.empty()) {
        instance = retired.front();
        retired.pop_front();
        instance->GetSceneObject().SetActive(true);
    } else {
        instance = MakeInstance(path, parent);
        if (!instance) return nullptr;
    }
    activeInstances.push_back(instance);
    engine::SceneObject& object = instance->GetSceneObject();
    // The parent is set first, so the world position and rotation are applied under the final
    // parent; the scale of 1 replaces whatever an earlier use left.
    object.SetParent(parent, true);
    object.SetWorldPosition(position);
    object.SetWorldRotation(rotation);
    object.localScale = engine::Vector3(1.0f);
    instance->startTime = Now();
    // An empty handle alone could mean that no target was given or that the target has gone. The
    // flag tells them apart, so only the second case retires the effect.
    instance->shouldFollowTarget = follow != nullptr;
    instance->followTarget = follow;
    instance->isRetired = false;
    for (auto it = instance->particleSystems.rbegin(); it != instance->particleSystems.rend(); ++it) {
        (*it)->Clear();
        (*it)->Play();
    }
    return instance;
}

// Only retired instances count towards the amount: with 1 retired, 2 active and an amount of 3,
// two more are made. A failed copy ends the loop, which could not reach its goal otherwise.
void PooledEffect::Prewarm(const std::string& path, std::size_t amount) {
    if (path.empty()) return;
    std::deque<PooledEffect*>& retired = retiredInstances[path];
    while (retired.size() < amount) {
        PooledEffect* instance = MakeInstance(path, nullptr);
        if (!instance) return;
        instance->GetSceneObject().SetActive(false);
        instance->isRetired = true;
        retired.push_back(instance);
    }
}

// The guard keeps an instance from entering its queue twice, which would hand it to two plays at
// once.
void PooledEffect::Retire() {
    if (isRetired) return;
    isRetired = true;
    retiredInstances[templatePath].push_back(this);
    activeInstances.erase(std::remove(activeInstances.begin(), activeInstances.end(), this), activeInstances.end());
    GetSceneObject().SetActive(false);
}

// The loop ends because Retire takes the front instance off the list; this relies on active
// instances having isRetired false, as Play sets it.
void PooledEffect::ClearAll() {
    while (!activeInstances.empty()) activeInstances.front()->Retire();
}

std::size_t PooledEffect::RetiredCount(const std::string& path) {
    const auto found = retiredInstances.find(path);
    return found == retiredInstances.end() ? 0 : found->second.size();
}

void PooledEffect::ResetPools() {
    activeInstances.clear();
    retiredInstances.clear();
    defaultParent = nullptr;
}

void PooledEffect::Update() {
    if (isRetired) return;
    if (shouldFollowTarget) {
        engine::SceneObject* target = followTarget.Get();
        if (!target) {
            Retire();
            return;
        }
        GetSceneObject().SetWorldPosition(target->WorldPosition());
        GetSceneObject().SetWorldRotation(target->WorldRotation());
    }
    // With a start at 10.0 and a duration of 2, the effect runs on at 11.9 and retires at 12.0.
    if (maxDuration > 0.0f && Now() - startTime >= maxDuration) Retire();
}

void PooledEffect::OnDestroy() {
    activeInstances.erase(std::remove(activeInstances.begin(), activeInstances.end(), this), activeInstances.end());
    const auto found = retiredInstances.find(templatePath);
    if (found != retiredInstances.end())
        found->second.erase(std::remove(found->second.begin(), found->second.end(), this), found->second.end());
}

}  // namespace canopy
