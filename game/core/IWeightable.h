#pragma once
// Anything that can be picked by weight (WeightedRandomizer).

namespace canopy {

class IWeightable {
public:
    virtual ~IWeightable() = default;
    virtual int Weight() const = 0;
};

}  // namespace canopy
