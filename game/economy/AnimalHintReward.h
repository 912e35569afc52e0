#pragma once
// A reward of one more fact about an animal. Old builds paid it for animal
// orders; nothing makes it any more, but old saves still hold it, so it is
// read (and an order read with it drops it).

#include "game/economy/IReward.h"

namespace canopy {

class AnimalType;

class AnimalHintReward : public IReward {
public:
    AnimalHintReward() = default;
    explicit AnimalHintReward(const AnimalType* animalType) : animalType(animalType) {}

    // The animal's picture.
    std::string Sprite() const override;
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    bool ForceGroup() const override { return true; }
    bool IsCollectable() const override { return true; }
    bool ShowRewardInJobScreen() const override { return true; }
    std::shared_ptr<IReward> Clone() const override;
    // One more fact found, never past the animal's fact count.
    void Collect() const override;
    void HandleNotCollectable(engine::Vector3) const override {}

    // saved: animalType, amount
    const AnimalType* animalType = nullptr;
    int amount = 1;
};

}  // namespace canopy
