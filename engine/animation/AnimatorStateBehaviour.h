#pragma once
// A behaviour of one state of the Animator on its object: told when that
// state is entered and left.
//
// Authored field: "state" (the state's name).

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Animator;

class AnimatorStateBehaviour : public Component {
public:
    std::string state;

    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
