#pragma once
// An interaction state machine, itself a state so that machines can nest.
// A transition deactivates the current state and activates the requested
// one; states are components on the machine's own scene object, one per
// exact type, made on first use and kept for the machine's lifetime.

#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/Signal.h"
#include "game/core/TypeName.h"
#include "game/states/AbstractState.h"
#include "game/states/AbstractStateWithData.h"

namespace canopy {

// When a requested transition runs: now, at the head or at the end of the
// deferred list. The game uses only None, so a transition requested inside
// another runs nested and to completion at once.
enum class QueueMode { None = 0, Before = 1, After = 2 };

class AbstractFSM : public AbstractState {
public:
    using TransitionAction = std::function<void()>;

    // Raised at the end of every transition.
    Signal<> OnStateChanged;
    // Log every transition.
    bool showLog = false;

    AbstractState* CurrentState() const { return currentState; }

    // Enters T with the arguments as its positional parameters, now.
    template <std::derived_from<AbstractState> T, class... Args>
        requires(!(std::is_same_v<std::decay_t<Args>, QueueMode> || ...))
    void GotoState(Args&&... args) {
        Transition<T>(StateData::Of(std::forward<Args>(args)...), QueueMode::None, false);
    }

    // Enters T without parameters at the time the mode chooses.
    template <std::derived_from<AbstractState> T>
    void GotoState(QueueMode mode, bool activatedWithTransition = false) {
        Transition<T>(StateData(), mode, activatedWithTransition);
    }

    // Enters T with a typed record, given to it in place of positional
    // parameters (its Data keeps what the last transition left).
    template <class T>
        requires std::derived_from<T, AbstractStateWithData<typename T::DataType>>
    void GotoStateWithData(typename T::DataType data, QueueMode mode = QueueMode::None,
                           bool activatedWithTransition = false) {
        Enqueue(
            [this, data = std::move(data), activatedWithTransition]() mutable {
                DeactivateCurrent();
                T* state = GetOrCreateState<T>();
                state->SetData(std::move(data));
                Enter(state, nullptr, TypeNameOf<T>(), activatedWithTransition);
            },
            mode);
    }

    // The state of exactly type T: the cached one, else one the scene's
    // author put on this object, else a new one.
    template <std::derived_from<AbstractState> T>
    T* GetOrCreateState() {
        for (AbstractState* state : states)
            if (typeid(*state) == typeid(T)) return static_cast<T*>(state);
        T* state = nullptr;
        for (T* attached : Owner().GetComponents<T>())
            if (typeid(*attached) == typeid(T)) state = attached;
        if (!state) state = Owner().AddComponent<T>();
        state->Initialize(this);
        states.push_back(state);
        return state;
    }

    bool HasQueue() const { return !queueStateActions.empty(); }
    const std::deque<TransitionAction>& Queue() const { return queueStateActions; }
    // Runs the first deferred transition; false when there was none.
    bool ContinueQueue();
    void ClearQueue() { queueStateActions.clear(); }
    void AddQueue(const std::vector<TransitionAction>& actions);

    void LogGotoStateIfNeeded(const std::string& stateName) const;

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}

private:
    template <class T>
    void Transition(StateData data, QueueMode mode, bool activatedWithTransition) {
        Enqueue(
            [this, data = std::move(data), activatedWithTransition]() mutable {
                DeactivateCurrent();
                T* state = GetOrCreateState<T>();
                Enter(state, &data, TypeNameOf<T>(), activatedWithTransition);
            },
            mode);
    }

    void Enqueue(TransitionAction action, QueueMode mode);
    void DeactivateCurrent();
    // Makes the found state current and activates it, with the data when
    // given, then announces the change.
    void Enter(AbstractState* state, StateData* data, const std::string& stateName, bool activatedWithTransition);
    engine::SceneObject& Owner() const { return GetSceneObject(); }

    AbstractState* currentState = nullptr;
    std::vector<AbstractState*> states;
    std::deque<TransitionAction> queueStateActions;
};

}  // namespace canopy
