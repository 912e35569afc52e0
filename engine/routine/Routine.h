#pragma once
// Work spread over frames, written as C++20 coroutines.
//
//   engine::Routine Blink(Lamp* lamp) {
//       lamp->On();
//       co_await engine::WaitForSeconds{0.5f};   // game time
//       lamp->Off();
//   }
//   component->StartRoutine(Blink(lamp));
//
// A started routine runs its first step at once, inside Start(). It is then
// resumed by the runtime's routine pass once per frame, after the early
// (Update) pass and before the late pass, whenever what it waits for holds.
// A routine owned by an object ends when that object is destroyed.

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class RoutineScheduler;

// Shared between a routine and its handles.
struct RoutineState {
    bool done = false;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsNull() const { return !state; }
    bool IsRunning() const { return state && !state->done; }
    explicit operator bool() const { return !IsNull(); }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

// What a suspended routine waits for. Kept as a predicate that the routine
// pass polls, so every wait kind shares one mechanism.
using WaitCondition = std::function<bool()>;

class Routine {
public:
    struct promise_type {
        WaitCondition waitingFor;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : coroutine(h) {}
    Routine(Routine&& other) noexcept : coroutine(other.coroutine) { other.coroutine = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(coroutine); }
    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = coroutine;
        coroutine = {};
        return h;
    }

private:
    Handle coroutine;
};

// Base of every awaitable wait: stores its condition in the promise.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Waits for this many seconds of game (scaled) time.
struct WaitForSeconds : WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

// Waits for this many seconds of real (unscaled) time.
struct WaitForSecondsRealtime : WaitBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};

// Waits until the next frame's routine pass.
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

// Waits until the predicate holds; it is polled once per frame.
struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const { h.promise().waitingFor = predicate; }
};

// Waits while the predicate holds.
struct WaitWhile : WaitBase {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        h.promise().waitingFor = [p] { return !p(); };
    }
};

// Waits until another routine has ended.
struct WaitForRoutine : WaitBase {
    RoutineHandle other;
    explicit WaitForRoutine(RoutineHandle h) : other(std::move(h)) {}
    void await_suspend(Routine::Handle h) const {
        auto state = other.State();
        h.promise().waitingFor = [state] { return !state || state->done; };
    }
};

}  // namespace engine
