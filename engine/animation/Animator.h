#pragma once
// A small state machine of procedural clips with named parameters. One
// state runs at a time; its clips loop over the state's length, shifted by
// the float parameter the state names as its offset. A state leaves by the
// first of its transitions whose conditions hold. Behaviours on the same
// object (AnimatorStateBehaviour) hear their state entered and left.
//
// Authored fields: "parameters" ({name: number or bool}), "states" (list of
// {"name", "length" (seconds, 1), "speed" (1), "offsetParameter", "clips"
// (ProceduralClip records), "transitions" ({"to", "atEnd" (false),
// "parameter", "equals" (1)})}). The first state is the default.

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipBindings.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldReader;

struct AnimatorTransition {
    std::string to{};
    // Waits for the end of the state's loop.
    bool atEnd = false;
    // When set, also waits for this parameter to equal `equals`.
    std::string parameter{};
    float equals = 1.0f;
};

struct AnimatorState {
    std::string name{};
    float length = 1.0f;
    float speed = 1.0f;
    std::string offsetParameter{};
    std::vector<ProceduralClip> clips{};
    std::vector<AnimatorTransition> transitions{};
};

class Animator : public Component {
public:
    void AddState(AnimatorState state);
    bool HasState(const std::string& name) const;

    // Parameters share one table: ints and bools are kept as numbers, an
    // unknown name reads as zero.
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { parameters[name] = static_cast<float>(value); }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { parameters[name] = value ? 1.0f : 0.0f; }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0.0f; }

    // Enters the state (leaving the current one when it differs) at the
    // normalized time; false, and nothing changes, for an unknown state.
    bool Play(const std::string& name, float normalizedTime = 0.0f);
    // The running state; the default one is entered on first need.
    const std::string& CurrentStateName();
    float NormalizedTime() const { return normalizedTime; }

    // Advances by seconds of game time; Update calls it with the frame's.
    void Advance(float seconds);

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Start() override { EnsureEntered(); }
    void Update() override;
    void OnDisable() override;

private:
    struct RunningState {
        AnimatorState state;
        ClipBindings clips;
    };

    void EnsureEntered();
    void Enter(std::size_t index, float time);
    void Leave();
    const AnimatorTransition* ReadyTransition() const;
    void PoseCurrent();
    std::size_t IndexOf(const std::string& name) const;

    std::vector<RunningState> states;
    std::map<std::string, float> parameters;
    std::size_t current = 0;
    bool entered = false;
    float normalizedTime = 0.0f;
};

}  // namespace engine
