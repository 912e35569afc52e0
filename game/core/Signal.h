#pragma once
// Signals: how the game tells its observers that something happened.
//
// A Signal<Args...> holds an ordered list of listeners and calls each of them,
// synchronously and in order of registration, on Dispatch(args...). The game
// uses four forms: Signal<> (which also has once-listeners), Signal<T>,
// Signal<T1, T2> and Signal<T1, T2, T3>.
//
//     Signal<Job*> CompletedSignal;
//     CompletedSignal.AddListener(this, &QuestTracker::OnJobCompleted);
//     CompletedSignal.Dispatch(job);
//     CompletedSignal.RemoveListener(this, &QuestTracker::OnJobCompleted);
//
// Listener identity. A listener is the pair of the object it is bound to and
// the function it calls; removal finds the last registration equal to it.
//   - AddListener(object, &Class::Method): equal to any later (object, method)
//     pair with the same object and the same member function.
//   - AddListener(&FreeFunction): equal to the same function pointer.
//   - AddListener(callable): every call makes a new identity. Keep the returned
//     Listener to remove it later; the same Listener value may also be added
//     again and is equal to itself.
//   - A Listener can be built up front (Signal<T>::Listener(...)) and added or
//     removed like any other.
// Adding or removing an empty listener (null object, null function, empty
// std::function, default Listener) changes nothing.
//
// The list is an immutable value: every add or remove stores a new list, and an
// empty list is stored as none. A dispatch keeps the list it started with, so
// listeners may add or remove listeners and dispatch again (the same signal
// included) while it runs; a listener removed during a dispatch is still called
// in it when it comes later in the list, one added is first called next time.
//
// Signal<> only: AddListenerOnce appends to a separate once-list, read after
// the normal listeners have run (so a once-listener added by a normal listener
// runs in the same dispatch), called in order and then cleared; a once-listener
// added while the once-list runs is dropped. RemoveListener leaves the
// once-list alone. The list is cleared only after the last once-listener has
// returned, so a once-listener that dispatches the same signal runs again.
//
// Signal<T> only: AddListener(otherSignal) appends a copy of the other's
// current listeners; RemoveListener(otherSignal) removes them again when they
// stand as one unbroken run (the last such run).
//
// Exceptions thrown by a listener leave Dispatch at once: later listeners are
// not called and the once-list is neither called nor cleared.
//
// Lifetimes. A signal does not own the objects its listeners are bound to;
// whoever adds a bound listener removes it before the object ends. Connect
// does both: it adds the listener and returns an engine::ScopedConnection that
// removes that listener (RemoveListener) when the token is reset or destroyed,
// so an owner keeping its tokens as members is never called after its end. The
// token holds the signal weakly: it may outlive the signal, and tokens taken
// before RemoveAllListeners remove nothing afterwards. A moved signal keeps its
// tokens; a copy has the listeners but none of the tokens. A Signal<>
// reads its once-list after its normal listeners, so it must outlive its own
// dispatch; the other forms touch nothing of the signal after taking the list.
//
// Cost. Dispatch copies one shared_ptr and, per listener, calls through a
// function pointer (a bound or free function: through its own pointer too);
// it never allocates. Add and remove copy the list (linear), which
// is cheap next to how often signals are dispatched. Main thread only.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ScopedConnection.h"

namespace canopy {

// How a signal argument reaches its listeners: references, pointers and other
// scalars as they are; class types by const reference, so a Signal<std::string>
// does not copy the text once per listener.
template <typename T>
using SignalArg = std::conditional_t<std::is_reference_v<T> || std::is_scalar_v<T>, T, const T&>;

template <typename... Args>
class SignalListener {
    static_assert(!(std::is_rvalue_reference_v<Args> || ...), "a signal hands the same arguments to every listener");

public:
    // Empty: adding or removing it changes nothing.
    SignalListener() noexcept = default;
    SignalListener(std::nullptr_t) noexcept {}

    // Bound to object, calling (object->*method)(args...). The object is kept
    // as the class that declares the method, so a derived-class `this` and a
    // base-class `this` of the same object name the same listener.
    template <typename C, typename M>
        requires std::is_member_function_pointer_v<M> && std::is_invocable_v<M, C*, SignalArg<Args>...>
    SignalListener(C* object, M method) noexcept {
        static_assert(sizeof(M) <= sizeof(function), "member function pointer larger than expected");
        using Owner = std::conditional_t<std::is_const_v<C>, const typename MemberClass<M>::type,
                                         typename MemberClass<M>::type>;
        if (object == nullptr || method == nullptr) {
            return;
        }
        Owner* owner = object;
        invoker = &InvokeMember<Owner, M>;
        target = const_cast<void*>(static_cast<const void*>(owner));
        std::memcpy(function, &method, sizeof(M));
    }

    // A free (or static member) function.
    template <typename R, typename... P>
        requires std::is_invocable_v<R (*)(P...), SignalArg<Args>...>
    explicit SignalListener(R (*free)(P...)) noexcept {
        using F = R (*)(P...);
        static_assert(sizeof(F) <= sizeof(function));
        if (free == nullptr) {
            return;
        }
        invoker = &InvokeFree<F>;
        std::memcpy(function, &free, sizeof(F));
    }

    // Any other callable, copied (or moved) onto the heap: a new identity each
    // time, shared by the copies of this Listener.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, SignalListener> && !std::is_pointer_v<std::decay_t<F>> &&
                 !std::is_member_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<std::decay_t<F>&, SignalArg<Args>...>)
    explicit SignalListener(F&& callable) {
        using D = std::decay_t<F>;
        // std::function and the like can be empty; they say so through an explicit bool.
        if constexpr (std::is_constructible_v<bool, const D&> && !std::is_convertible_v<const D&, bool>) {
            if (!static_cast<bool>(callable)) {
                return;
            }
        }
        auto stored = std::make_shared<D>(std::forward<F>(callable));
        invoker = &InvokeCallable<D>;
        target = stored.get();
        owned = std::move(stored);
    }

    // False for an empty listener.
    explicit operator bool() const noexcept { return invoker != nullptr; }

    // Calls the listener; an empty one does nothing.
    void operator()(SignalArg<Args>... args) const {
        if (invoker != nullptr) {
            invoker(target, function, args...);
        }
    }

    // Same bound object and same function (for callables: the same stored copy).
    friend bool operator==(const SignalListener& a, const SignalListener& b) noexcept {
        return a.invoker == b.invoker && a.target == b.target &&
               std::memcmp(a.function, b.function, sizeof(function)) == 0;
    }

private:
    template <typename... A>
    friend class Signal;

    using Invoker = void (*)(void* target, const unsigned char* function, SignalArg<Args>... args);

    template <typename M>
    struct MemberClass;
    template <typename T, typename C>
    struct MemberClass<T C::*> {
        using type = C;
    };

    template <typename C, typename M>
    static void InvokeMember(void* target, const unsigned char* function, SignalArg<Args>... args) {
        M method;
        std::memcpy(&method, function, sizeof(M));
        std::invoke(method, static_cast<C*>(target), args...);
    }

    template <typename F>
    static void InvokeFree(void*, const unsigned char* function, SignalArg<Args>... args) {
        F free;
        std::memcpy(&free, function, sizeof(F));
        free(args...);
    }

    template <typename D>
    static void InvokeCallable(void* target, const unsigned char*, SignalArg<Args>... args) {
        std::invoke(*static_cast<D*>(target), args...);
    }

    // The call is the hot path: invoker and target first, in one cache line
    // with the function bytes.
    Invoker invoker = nullptr;
    void* target = nullptr;
    // A member function pointer is two words on the ABIs we ship on; the bytes
    // are zero-filled past its size so equality can compare them all.
    alignas(void*) unsigned char function[2 * sizeof(void*)] = {};
    std::shared_ptr<void> owned;  // keeps an added callable alive
};

template <typename... Args>
class Signal {
public:
    using Listener = SignalListener<Args...>;

    Signal() = default;
    Signal(const Signal& other) : action(other.action), actionOnce(other.actionOnce) {}
    Signal(Signal&& other) noexcept
        : action(std::move(other.action)), actionOnce(std::move(other.actionOnce)), self(std::move(other.self)) {
        if (self) *self = this;
    }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            action = other.action;
            actionOnce = other.actionOnce;
            self.reset();
        }
        return *this;
    }
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            action = std::move(other.action);
            actionOnce = std::move(other.actionOnce);
            self = std::move(other.self);
            if (self) *self = this;
        }
        return *this;
    }
    ~Signal() = default;

    // --- listeners --------------------------------------------------------

    // Appends the listener; one already present is added again and called once
    // per registration. Returns what was added (empty when nothing was).
    Listener AddListener(Listener listener) {
        if (listener) {
            action = Appended(action, listener);
        }
        return listener;
    }

    template <typename C, typename M>
        requires std::is_constructible_v<Listener, C*, M>
    Listener AddListener(C* object, M method) {
        return AddListener(Listener(object, method));
    }

    template <typename R, typename... P>
        requires std::is_constructible_v<Listener, R (*)(P...)>
    Listener AddListener(R (*free)(P...)) {
        return AddListener(Listener(free));
    }

    // A callable: a new identity at every call, removable only through the
    // returned Listener.
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && !std::is_same_v<std::decay_t<F>, Signal> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> && !std::is_function_v<std::remove_reference_t<F>> &&
                 std::is_constructible_v<Listener, F &&>)
    Listener AddListener(F&& callable) {
        return AddListener(Listener(std::forward<F>(callable)));
    }

    // Adds the listener (as AddListener does) and returns the token that
    // removes it again; empty when nothing was added.
    [[nodiscard]] engine::ScopedConnection Connect(Listener listener) {
        if (!AddListener(listener)) {
            return {};
        }
        if (!self) {
            self = std::make_shared<Signal*>(this);
        }
        return engine::ScopedConnection([signal = std::weak_ptr<Signal*>(self), listener = std::move(listener)] {
            if (const std::shared_ptr<Signal*> alive = signal.lock()) {
                (*alive)->RemoveListener(listener);
            }
        });
    }

    template <typename... L>
        requires(sizeof...(L) > 0 && !(sizeof...(L) == 1 && (std::is_same_v<std::decay_t<L>, Listener> && ...)) &&
                 std::is_constructible_v<Listener, L && ...>)
    [[nodiscard]] engine::ScopedConnection Connect(L&&... listener) {
        return Connect(Listener(std::forward<L>(listener)...));
    }

    // Removes the last registration equal to the listener; others stay.
    // Neither an unregistered listener nor an empty one changes anything.
    void RemoveListener(const Listener& listener) {
        if (!listener || !action) {
            return;
        }
        const std::vector<Listener>& list = *action;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == listener) {
                action = Without(list, i, 1);
                return;
            }
        }
    }

    template <typename C, typename M>
        requires std::is_constructible_v<Listener, C*, M>
    void RemoveListener(C* object, M method) {
        RemoveListener(Listener(object, method));
    }

    template <typename R, typename... P>
        requires std::is_constructible_v<Listener, R (*)(P...)>
    void RemoveListener(R (*free)(P...)) {
        RemoveListener(Listener(free));
    }

    // Signal<T> only: appends the other signal's current listeners, in order.
    // A copy taken now; later changes to the other signal are not followed.
    void AddListener(const Signal& other)
        requires(sizeof...(Args) == 1)
    {
        const ListPtr theirs = other.action;  // taken first: other may be *this
        if (!theirs) {
            return;
        }
        auto list = std::make_shared<std::vector<Listener>>();
        list->reserve(Count(action) + theirs->size());
        if (action) {
            list->insert(list->end(), action->begin(), action->end());
        }
        list->insert(list->end(), theirs->begin(), theirs->end());
        action = std::move(list);
    }

    // Signal<T> only: removes the other signal's current listeners when they
    // stand in this list as one unbroken run (the last such run).
    void RemoveListener(const Signal& other)
        requires(sizeof...(Args) == 1)
    {
        const ListPtr theirs = other.action;
        if (!theirs || !action || theirs->size() > action->size()) {
            return;
        }
        const std::vector<Listener>& list = *action;
        const std::size_t run = theirs->size();
        for (std::size_t start = list.size() - run + 1; start-- > 0;) {
            if (std::equal(theirs->begin(), theirs->end(), list.begin() + static_cast<std::ptrdiff_t>(start))) {
                action = Without(list, start, run);
                return;
            }
        }
    }

    // Signal<> only: appends to the once-list, called at the end of the next
    // dispatch and then forgotten.
    Listener AddListenerOnce(Listener listener)
        requires(sizeof...(Args) == 0)
    {
        if (listener) {
            actionOnce.list = Appended(actionOnce.list, listener);
        }
        return listener;
    }

    template <typename C, typename M>
        requires(sizeof...(Args) == 0 && std::is_constructible_v<Listener, C*, M>)
    Listener AddListenerOnce(C* object, M method) {
        return AddListenerOnce(Listener(object, method));
    }

    template <typename R, typename... P>
        requires(sizeof...(Args) == 0 && std::is_constructible_v<Listener, R (*)(P...)>)
    Listener AddListenerOnce(R (*free)(P...)) {
        return AddListenerOnce(Listener(free));
    }

    template <typename F>
        requires(sizeof...(Args) == 0 && !std::is_same_v<std::decay_t<F>, Listener> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t> && !std::is_function_v<std::remove_reference_t<F>> &&
                 std::is_constructible_v<Listener, F &&>)
    Listener AddListenerOnce(F&& callable) {
        return AddListenerOnce(Listener(std::forward<F>(callable)));
    }

    // Empties the list, and for Signal<> the once-list too.
    void RemoveAllListeners() noexcept {
        action.reset();
        self.reset();  // the tokens handed out so far have nothing left to remove
        if constexpr (sizeof...(Args) == 0) {
            actionOnce.list.reset();
        }
    }

    // Registrations in the normal list (the once-list not counted).
    std::size_t ListenerCount() const noexcept { return Count(action); }

    // --- dispatch ---------------------------------------------------------

    // Calls every listener of the list as it is now, in order of registration;
    // then, for Signal<>, the once-listeners, and clears the once-list.
    void Dispatch(SignalArg<Args>... args) {
        if (const ListPtr list = action) {
            for (const Listener& listener : *list) {
                listener.invoker(listener.target, listener.function, args...);
            }
        }
        if constexpr (sizeof...(Args) == 0) {
            // Read only now: once-listeners added by the listeners above run too.
            if (const ListPtr once = actionOnce.list) {
                for (const Listener& listener : *once) {
                    listener.invoker(listener.target, listener.function);
                }
                // Also drops what the once-listeners added meanwhile.
                actionOnce.list.reset();
            }
        }
    }

private:
    using ListPtr = std::shared_ptr<const std::vector<Listener>>;

    struct OnceList {
        ListPtr list;
    };
    struct NoOnceList {};

    static std::size_t Count(const ListPtr& list) noexcept { return list ? list->size() : 0; }

    static ListPtr Appended(const ListPtr& list, const Listener& listener) {
        auto next = std::make_shared<std::vector<Listener>>();
        next->reserve(Count(list) + 1);
        if (list) {
            next->insert(next->end(), list->begin(), list->end());
        }
        next->push_back(listener);
        return next;
    }

    // The list without [start, start + count); none when nothing is left.
    static ListPtr Without(const std::vector<Listener>& list, std::size_t start, std::size_t count) {
        if (list.size() == count) {
            return nullptr;
        }
        auto next = std::make_shared<std::vector<Listener>>();
        next->reserve(list.size() - count);
        const auto first = list.begin() + static_cast<std::ptrdiff_t>(start);
        next->insert(next->end(), list.begin(), first);
        next->insert(next->end(), first + static_cast<std::ptrdiff_t>(count), list.end());
        return next;
    }

    ListPtr action;  // none when empty
    [[no_unique_address]] std::conditional_t<sizeof...(Args) == 0, OnceList, NoOnceList> actionOnce;
    // What the tokens of Connect reach this signal through; made by the first
    // Connect, so a signal nobody connects to never allocates it.
    std::shared_ptr<Signal*> self;
};

}  // namespace canopy
