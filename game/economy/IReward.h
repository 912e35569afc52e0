#pragma once
// Whatever the game pays out: items, experience. Rewards are not paid
// directly by the flows of the game; they become pickups (Collectable) that
// pay when collected.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace canopy {

class IReward {
public:
    virtual ~IReward() = default;

    // The sprite name of the icon shown for the reward.
    virtual std::string Sprite() const = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    // Whether its pickups are collected as one group.
    virtual bool ForceGroup() const = 0;
    // Whether the reward can be paid now.
    virtual bool IsCollectable() const = 0;
    virtual bool ShowRewardInJobScreen() const = 0;
    // A new reward of the same kind and amount.
    virtual std::shared_ptr<IReward> Clone() const = 0;
    // Pays the reward into the world.
    virtual void Collect() const = 0;
    // The player's feedback when the reward cannot be paid at that position.
    virtual void HandleNotCollectable(engine::Vector3 worldPosition) const = 0;
};

}  // namespace canopy
