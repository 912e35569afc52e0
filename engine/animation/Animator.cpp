/*
 * Runs one state of looping clips at a time and moves between states by transitions. ReadFields
 * fills the parameters and states from JSON; Advance then adds the elapsed time and either enters
 * a ready transition's target through Play or wraps the time and poses the clips. Enter and Leave
 * switch states and tell the behaviours on the same object. The index in current counts only while
 * entered is true, and ReadyTransition and PoseCurrent leave that check to their callers.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

namespace {

void ReadTransition(FieldReader& reader, const nlohmann::json& record, AnimatorTransition& transition) {
    reader.Read(record, "to", transition.to);
    reader.Read(record, "atEnd", transition.atEnd);
    reader.Read(record, "parameter", transition.parameter);
    reader.Read(record, "equals", transition.equals);
}

void ReadState(FieldReader& reader, const nlohmann::json& record, AnimatorState& state) {
    reader.Read(record, "name", state.name);
    reader.Read(record, "length", state.length);
    reader.Read(record, "speed", state.speed);
    reader.Read(record, "offsetParameter", state.offsetParameter);
    reader.Records(record, "clips", "a list of clips", "a clip", state.clips,
                   [&](const nlohmann::json& entry, const std::string&, ProceduralClip& clip) { clip.Read(reader, entry); });
    reader.Records(record, "transitions", "a list of transitions", "a transition", state.transitions,
                   [&](const nlohmann::json& entry, const std::string&, AnimatorTransition& transition) {
                       ReadTransition(reader, entry, transition);
                   });
}

}  // namespace

void Animator::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    if (FieldReader::Has(fields, "parameters") && fields["parameters"].is_object()) {
        for (const auto& [name, value] : fields["parameters"].items()) {
            if (value.is_boolean()) SetBool(name, value.get<bool>());
            else if (value.is_number()) SetFloat(name, value.get<float>());
            else context.Error("parameters." + name, "expected a number or a bool, got " + FieldReader::KindOf(value));
        }
    }
    // Collected first and then passed through AddState, so authored states get the same length
    // check and clip bindings as ones added from code. Their order is kept, which makes the first
    // one the default.
    std::vector<AnimatorState> read;
    context.Records(fields, "states", "a list of states", "a state", read,
                    [&](const nlohmann::json& entry, const std::string&, AnimatorState& state) {
                        ReadState(context, entry, state);
                    });
    for (AnimatorState& state : read) AddState(std::move(state));
}

void Animator::AddState(AnimatorState state) {
    // Advance divides by the length, so zero must not get through.
    if (state.length <= 0.0f) {
        Log::Warning("Animator state '" + state.name + "' has no length; it lasts a second");
        state.length = 1.0f;
    }
    // Built before the move below, which leaves state.clips empty.
    ClipBindings clips(state.clips);
    states.push_back({std::move(state), std::move(clips)});
}

// Returns states.size() when nothing matches. Of two states with the same name, the earlier one is
// found.
std::size_t Animator::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].state.name == name) return i;
    return states.size();
}

bool Animator::HasState(const std::string& name) const { return IndexOf(name) < states.size(); }

float Animator::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0.0f : found->second;
}

int Animator::GetInteger(const std::string& name) const { return static_cast<int>(std::lround(GetFloat(name))); }

const std::string& Animator::CurrentStateName() {
    static const std::string none;
    EnsureEntered();
    return entered ? states[current].state.name : none;
}

// After OnDisable has left the running state, the next Advance comes through here and starts again
// at state 0 and time 0, not where it stopped.
void Animator::EnsureEntered() {
    if (!entered && !states.empty()) Enter(0, 0.0f);
}

bool Animator::Play(const std::string& name, float time) {
    const std::size_t index = IndexOf(name);
    if (index == states.size()) {
        Log::Warning("Animator on '" + GetSceneObject().Name() + "' has no state '" + name + "'");
        return false;
    }
    // Playing the running state again just sets its time: the clips are not rested and the
    // behaviours hear neither an exit nor an entry.
    if (entered && index == current) {
        normalizedTime = time;
        PoseCurrent();
        return true;
    }
    Leave();
    Enter(index, time);
    return true;
}

void Animator::Enter(std::size_t index, float time) {
    current = index;
    entered = true;
    normalizedTime = time;
    RunningState& running = states[current];
    if (!running.clips.IsBound()) running.clips.Bind(GetSceneObject());
    PoseCurrent();
    // A copy, because a behaviour is handed the animator and may add states, which can move the
    // vector's storage and leave the running reference dangling.
    const std::string name = running.state.name;
    for (AnimatorStateBehaviour* behaviour : GetSceneObject().GetComponents<AnimatorStateBehaviour>())
        if (behaviour->state == name) behaviour->OnStateEnter(*this);
}

void Animator::Leave() {
    if (!entered) return;
    states[current].clips.Rest();
    entered = false;
    const std::string name = states[current].state.name;
    for (AnimatorStateBehaviour* behaviour : GetSceneObject().GetComponents<AnimatorStateBehaviour>())
        if (behaviour->state == name) behaviour->OnStateExit(*this);
}

// The first match in list order wins, and a transition with neither condition is ready at once. An
// unset parameter reads as 0, so it satisfies a transition whose equals is 0.
const AnimatorTransition* Animator::ReadyTransition() const {
    for (const AnimatorTransition& transition : states[current].state.transitions) {
        if (transition.atEnd && normalizedTime < 1.0f) continue;
        if (!transition.parameter.empty() && GetFloat(transition.parameter) != transition.equals) continue;
        return &transition;
    }
    return nullptr;
}

// The offset shifts the pose alone: normalizedTime stays as it is, so transitions at the end are
// not moved by it.
void Animator::PoseCurrent() {
    RunningState& running = states[current];
    const float offset = running.state.offsetParameter.empty() ? 0.0f : GetFloat(running.state.offsetParameter);
    running.clips.Pose(normalizedTime + offset);
}

void Animator::Advance(float seconds) {
    EnsureEntered();
    if (!entered) return;
    const AnimatorState& state = states[current].state;
    // Time counts in loops of the state: half a second at speed 2 and length 4 adds 0.25.
    normalizedTime += seconds * state.speed / state.length;
    // Checking the target here keeps Play from logging a warning on every frame for an unknown
    // name; the state goes on looping instead.
    if (const AnimatorTransition* transition = ReadyTransition(); transition && HasState(transition->to)) {
        // A transition at the end carries the overshoot into the next state.
        const float carried = transition->atEnd ? normalizedTime - 1.0f : 0.0f;
        Play(transition->to, carried);
        return;
    }
    // Wraps only after the transition check, which needs to see values of 1 or more. 2.3 becomes
    // 0.3, and with a negative speed -0.1 becomes 0.9.
    normalizedTime -= std::floor(normalizedTime);
    PoseCurrent();
}

void Animator::Update() { Advance(GetRuntime().Time().DeltaTime()); }

void Animator::OnDisable() { Leave(); }

}  // namespace engine
