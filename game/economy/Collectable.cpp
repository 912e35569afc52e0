/*
 * Creates pickups, places them in the world and pays each of them once. The constructor joins the
 * group and the destructor leaves it, while the world's list shares ownership until collection.
 * Collect runs in a fixed order: flag, signals, the rest of the group, its own payment, then
 * removal from the world.
 */
#include "game/economy/Collectable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/economy/CollectableGroup.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Uniform on the sphere of radius 1: a uniform height and a uniform angle.
engine::Vector3 RandomOnUnitSphere() {
    engine::Random& random = engine::Runtime::Current().GetRandom();
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The circle at height z has radius sqrt(1 - z * z), so z = 0.6 gives 0.8. The max keeps a
    // rounding error from putting a negative number under the root.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

void AddToWorld(const std::shared_ptr<Collectable>& collectable) {
    if (const auto& world = World::Instance())
        world->Collectables.push_back(collectable);
    else
        engine::Log::Error("Collectable: no world to place the pickup in");
}

}  // namespace

Collectable::Collectable(std::shared_ptr<IReward> reward, engine::Vector3 worldPosition,
                         std::shared_ptr<CollectableGroup> group)
    : reward(std::move(reward)), worldPosition(worldPosition), group(std::move(group)) {
    if (this->group) this->group->Add(this);
}

Collectable::~Collectable() {
    // The group holds plain addresses, so a member that ended without leaving would stay behind as
    // a dangling pointer.
    if (group) group->Remove(this);
}

std::vector<std::shared_ptr<Collectable>> Collectable::CreateCollectables(std::shared_ptr<IReward> reward,
                                                                           engine::Vector3 position,
                                                                           std::shared_ptr<CollectableGroup> group) {
    if (!reward || reward->Amount() <= 0) return {};
    auto collectable = std::make_shared<Collectable>(std::move(reward), position, std::move(group));
    AddToWorld(collectable);
    return {collectable};
}

std::vector<std::shared_ptr<Collectable>> Collectable::CreateCollectables(
    const std::vector<std::shared_ptr<IReward>>& rewards, engine::Vector3 position) {
    std::vector<std::shared_ptr<Collectable>> created;
    for (const auto& reward : rewards) {
        if (!reward || reward->Amount() == 0) continue;
        auto collectable = std::make_shared<Collectable>(reward, position + RandomOnUnitSphere());
        AddToWorld(collectable);
        created.push_back(std::move(collectable));
    }
    return created;
}

void Collectable::Collect(bool collectGroup) {
    if (isCollected) {
        // Paying again would hand out the reward twice.
        engine::Log::Error("Collectable was already collected. This should not be called.");
        return;
    }
    // Leaving the world below may drop the last owner.
    const std::shared_ptr<Collectable> keepAlive = weak_from_this().lock();
    // Set before the signals, so a listener that collects this pickup again is stopped by the
    // check above.
    isCollected = true;
    CollectedSignal.Dispatch(this);
    AnyCollectedSignal.Dispatch(this);
    // The group skips this pickup and collects the others without their group, so the calls do not
    // circle back.
    if (collectGroup && group) group->Collect(this);
    if (reward) reward->Collect();
    if (const auto& world = World::Instance()) {
        auto& pickups = world->Collectables;
        // Searched only now, since the listeners, the group and the payment may have changed the
        // list and made an earlier iterator invalid.
        const auto found = std::find_if(pickups.begin(), pickups.end(),
                                        [this](const auto& held) { return held.get() == this; });
        if (found != pickups.end()) pickups.erase(found);
    }
}

}  // namespace canopy
