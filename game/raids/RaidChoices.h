#pragma once
// What a reset draws from: the raid types of the raid's view and the
// scenarios of each node's view. The raid views fill these in when their
// types are registered; unset, or answering none, a reset keeps the raid's
// type and the node's scenario.

#include <functional>
#include <vector>

namespace canopy {

class Raid;
class RaidNode;
class RaidScenarioType;
class RaidType;

struct RaidChoices {
    static inline std::function<const std::vector<const RaidType*>*(const Raid&)> RaidTypesOf;
    static inline std::function<const std::vector<const RaidScenarioType*>*(const RaidNode&)> ScenariosOf;
};

}  // namespace canopy
