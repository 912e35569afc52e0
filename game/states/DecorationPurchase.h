#pragma once
// Paying for a new decoration: a price the inventory holds is taken at once
// (with 5 experience, collected where the decoration goes); a Suns price the
// player lacks goes to the shop, reported as "decoration: <name>"; any other
// shortfall opens the buy-missing popup, whose purchase completes the buy.
// Nothing is spent before the buy succeeds; then the caller's action runs.

#include <functional>

#include "engine/core/Math.h"

namespace canopy {

class DecorationType;

class DecorationPurchase {
public:
    static constexpr int EXPERIENCE = 5;
    using Bought = std::function<void()>;

    // True when paid at once; false when the shop or the popup took over.
    static bool Buy(const DecorationType& type, engine::Vector3 position, Bought bought);
    static void Pay(const DecorationType& type, engine::Vector3 position);

private:
    static void OfferMissing(const DecorationType& type, engine::Vector3 position, Bought bought);
};

}  // namespace canopy
