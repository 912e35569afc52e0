#pragma once
// A pickup at a world position through which a reward is paid. It is kept in
// World::Collectables until collected; collecting pays its reward and takes
// it out of the world. Pickups of one group are collected together.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Signal.h"
#include "game/economy/IReward.h"

namespace canopy {

class CollectableGroup;

class Collectable : public std::enable_shared_from_this<Collectable> {
public:
    // With a group, joins it.
    Collectable(std::shared_ptr<IReward> reward, engine::Vector3 worldPosition,
                std::shared_ptr<CollectableGroup> group = nullptr);
    ~Collectable();
    // A group knows its members by address.
    Collectable(const Collectable&) = delete;
    Collectable& operator=(const Collectable&) = delete;

    // One pickup at exactly the position (in the group when given), added to
    // the world's pickups, when the reward's amount is above 0; else none.
    static std::vector<std::shared_ptr<Collectable>> CreateCollectables(
        std::shared_ptr<IReward> reward, engine::Vector3 position, std::shared_ptr<CollectableGroup> group = nullptr);
    // One pickup per present reward whose amount is not 0, each at the
    // position plus a random point of the unit sphere, without a group.
    static std::vector<std::shared_ptr<Collectable>> CreateCollectables(
        const std::vector<std::shared_ptr<IReward>>& rewards, engine::Vector3 position);

    // Marks the pickup collected and announces it, collects the rest of its
    // group first when asked, pays the reward and leaves the world. A pickup
    // pays once: collecting it again is an error and does nothing.
    void Collect(bool collectGroup);

    // Raised when collected, before anything is paid.
    Signal<Collectable*> CollectedSignal;
    // Raised for every pickup collected, right after its own CollectedSignal:
    // the interface flies pickups that are collected in the same call that
    // made them.
    static inline Signal<Collectable*> AnyCollectedSignal;

    const std::shared_ptr<IReward>& Reward() const { return reward; }
    engine::Vector3 WorldPosition() const { return worldPosition; }
    const std::shared_ptr<CollectableGroup>& Group() const { return group; }
    bool IsCollected() const { return isCollected; }

private:
    // The save reads and writes the private saved members.
    friend class SaveContracts;

    // saved: Reward, WorldPosition, Group
    std::shared_ptr<IReward> reward;
    engine::Vector3 worldPosition;
    std::shared_ptr<CollectableGroup> group;
    bool isCollected = false;
};

}  // namespace canopy
