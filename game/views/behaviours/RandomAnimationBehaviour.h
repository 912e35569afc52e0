#pragma once
// Picks a variant each time its animator state is entered: the integer
// parameter it names becomes a random whole number from 0 to maxInt.
//
// Authored fields: "state", "intParameterName", "maxInt".

#include <string>

#include "engine/animation/AnimatorStateBehaviour.h"

namespace canopy {

class RandomAnimationBehaviour : public engine::AnimatorStateBehaviour {
public:
    std::string intParameterName;
    int maxInt = 0;

    void OnStateEnter(engine::Animator& animator) override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
