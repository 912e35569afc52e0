#pragma once
// A reward of experience points; paying it adds them to the world.

#include "game/economy/IReward.h"

namespace canopy {

class ExperienceReward : public IReward {
public:
    ExperienceReward() = default;
    explicit ExperienceReward(int amount) : amount(amount) {}

    // The experience icon of the asset references.
    std::string Sprite() const override;
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    bool ForceGroup() const override { return true; }
    bool IsCollectable() const override { return true; }
    bool ShowRewardInJobScreen() const override { return false; }
    std::shared_ptr<IReward> Clone() const override;
    // World::AddExperience of the amount.
    void Collect() const override;
    void HandleNotCollectable(engine::Vector3) const override {}

private:
    // saved
    int amount = 0;
};

}  // namespace canopy
