/*
 * Checks Signal, an ordered list of listeners that Dispatch calls with its arguments, plus a
 * second list of run-once listeners that the argumentless form offers. Listeners mostly write a
 * short text into one shared log, and the tests compare the whole log, so a wrong order, a missing
 * call and an extra call show up alike. Bound methods go through Recorder, while free functions
 * reach the same log through a global pointer that the fixture sets before a test and clears after
 * it. Compile-time assertions fix which calls a form accepts, and the tests cover identity,
 * changes made while a Dispatch is running, exceptions and joining signals.
 */
#include "game/core/Signal.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace canopy {
namespace {

using Log = std::vector<std::string>;

// A bound listener that writes its name into a shared log.
class Recorder {
public:
    // The log is kept by reference and has to outlive the Recorder. Inside the initializers the
    // bare names mean the parameters, which hide the members of the same name.
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}

    void OnThing() { log.push_back(name); }
    void OnOther() { log.push_back(name + ".other"); }
    void OnValue(int value) { log.push_back(name + ":" + std::to_string(value)); }
    // A const method may still append, because constness covers the reference member and not the
    // vector it refers to.
    void OnConst() const { log.push_back(name + ".const"); }

private:
    Log& log;
    std::string name;
};

// Free functions have no object to carry a log, so they find it here. They dereference it without
// a check, so they may run only between SetUp and TearDown.
Log* freeLog = nullptr;
void FreeA() { freeLog->push_back("freeA"); }
void FreeB() { freeLog->push_back("freeB"); }
void FreeValue(int value) { freeLog->push_back("free:" + std::to_string(value)); }

// Which form has which extras.
template <typename S>
concept HasOnceList = requires(S s) { s.AddListenerOnce(&FreeA); };
// Holds only if adding and removing both compile with a const signal, so a signal used as an
// argument is never required to be mutable.
template <typename S>
concept TakesSignals = requires(S s, const S other) {
    s.AddListener(other);
    s.RemoveListener(other);
};
static_assert(HasOnceList<Signal<>> && !HasOnceList<Signal<int>> && !HasOnceList<Signal<int, int>>);
static_assert(TakesSignals<Signal<int>> && !TakesSignals<Signal<>> && !TakesSignals<Signal<int, int>>);
// A fresh callable can never be found again, so removing one does not compile.
template <typename S>
concept RemovesFreshCallables = requires(S s) { s.RemoveListener([] {}); };
static_assert(!RemovesFreshCallables<Signal<>>);
// A listener must take the signal's arguments.
template <typename S>
concept TakesArgumentlessMethod = requires(S s, Recorder* r) { s.AddListener(r, &Recorder::OnThing); };
// The negative half matters as much as the positive one: a Signal<int> must reject a method that
// would silently drop its value.
static_assert(TakesArgumentlessMethod<Signal<>> && !TakesArgumentlessMethod<Signal<int>>);

// googletest builds a new fixture object for each test, so the log starts empty and no
// registration carries over, as the signals are locals of the test bodies.
class SignalTest : public ::testing::Test {
protected:
    void SetUp() override { freeLog = &log; }
    // The log dies with the fixture, so the global pointer is cleared before it could dangle.
    void TearDown() override { freeLog = nullptr; }

    Log log;
};

// Covers zero to three arguments, since an empty list has to be harmless for each of these forms.
TEST_F(SignalTest, DispatchWithoutListenersDoesNothing) {
    Signal<> none;
    Signal<int> one;
    Signal<int, int> two;
    Signal<int, int, int> three;
    none.Dispatch();
    one.Dispatch(1);
    two.Dispatch(1, 2);
    three.Dispatch(1, 2, 3);
    EXPECT_EQ(none.ListenerCount(), 0u);
}

TEST_F(SignalTest, CallsListenersInRegistrationOrderWithTheArguments) {
    Signal<int, std::string, double> signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int a, const std::string& b, double c) {
        // std::to_string writes a double with six decimals, so 7, "x" and 0.5 become
        // "1:7x0.500000".
        calls.push_back("1:" + std::to_string(a) + b + std::to_string(c));
    });
    // Takes the string by value where the first listener takes a const reference: a listener's
    // parameters need only accept the signal's arguments, not repeat their types.
    signal.AddListener([&](int a, std::string b, double) { calls.push_back("2:" + std::to_string(a) + b); });
    signal.Dispatch(7, "x", 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:7x0.500000", "2:7x"}));
}

TEST_F(SignalTest, TwoArgumentSignalCallsBoundMembers) {
    struct Pair {
        int sum = 0;
        // The weights make the argument order visible: 1 and 2 add 12, while swapped arguments
        // would add 21.
        void On(int a, int b) { sum += a * 10 + b; }
    } pair;
    Signal<int, int> signal;
    signal.AddListener(&pair, &Pair::On);
    signal.Dispatch(1, 2);
    EXPECT_EQ(pair.sum, 12);
    signal.RemoveListener(&pair, &Pair::On);
    // A listener that was still registered would raise the sum to 24.
    signal.Dispatch(1, 2);
    EXPECT_EQ(pair.sum, 12);
}

// Registrations are not merged, so the same object and method can stand in the list several times,
// and one RemoveListener call takes off one of them.
TEST_F(SignalTest, ListenerAddedTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    Recorder a(log, "A");
    Signal<> signal;
    signal.AddListener(&a, &Recorder::OnThing);
    signal.AddListener(&a, &Recorder::OnThing);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A", "A"}));

    log.clear();
    signal.RemoveListener(&a, &Recorder::OnThing);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A"}));
}

TEST_F(SignalTest, RemovingTakesTheLastRegistration) {
    Recorder a(log, "A");
    Recorder b(log, "B");
    Signal<int> signal;
    signal.AddListener(&a, &Recorder::OnValue);
    signal.AddListener(&b, &Recorder::OnValue);
    signal.AddListener(&a, &Recorder::OnValue);
    // The list is A, B, A. Taking the last A leaves A, B; taking the first would leave B, A and
    // the log would read "B:1", "A:1".
    signal.RemoveListener(&a, &Recorder::OnValue);
    signal.Dispatch(1);
    EXPECT_EQ(log, (Log{"A:1", "B:1"}));
}

// The three registrations overlap in either the object or the method, so a match on only one of
// the two would remove the wrong entry.
TEST_F(SignalTest, BoundIdentityIsObjectAndMethod) {
    Recorder a(log, "A");
    Recorder b(log, "B");
    Signal<> signal;
    signal.AddListener(&a, &Recorder::OnThing);
    signal.AddListener(&b, &Recorder::OnThing);
    signal.AddListener(&a, &Recorder::OnOther);

    // Same class, other object: only that object's registration goes.
    signal.RemoveListener(&b, &Recorder::OnThing);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A", "A.other"}));

    // Same object, other method.
    log.clear();
    signal.RemoveListener(&a, &Recorder::OnOther);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A"}));
}

TEST_F(SignalTest, BoundIdentityFollowsTheObjectThroughItsClasses) {
    // The virtual destructor and the int give this base a size of its own, which pushes the
    // Recorder part of Watcher away from the start of the object.
    struct Other {
        virtual ~Other() = default;
        int padding = 0;
    };
    // Recorder is not the first base, so its address differs from the object's.
    struct Watcher : Other, Recorder {
        using Recorder::Recorder;
    };
    Watcher watcher(log, "W");
    Recorder* asBase = &watcher;
    // Guards the premise: if both pointers held the same address, the test would say nothing about
    // adjusted base pointers.
    ASSERT_NE(static_cast<void*>(asBase), static_cast<void*>(&watcher));

    Signal<> signal;
    signal.AddListener(&watcher, &Recorder::OnThing);
    signal.AddListener(asBase, &Recorder::OnThing);
    signal.RemoveListener(asBase, &Recorder::OnThing);
    // OnThing is declared in Recorder, so naming it through Watcher still yields a pointer to a
    // member of Recorder. Both registrations have to be gone after this call.
    signal.RemoveListener(&watcher, &Watcher::OnThing);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

// The object is const, so AddListener and RemoveListener must accept a pointer to const together
// with a const method. The single log entry shows that the second Dispatch found nobody.
TEST_F(SignalTest, ConstMemberFunctionsOnConstObjects) {
    const Recorder a(log, "A");
    Signal<> signal;
    signal.AddListener(&a, &Recorder::OnConst);
    signal.Dispatch();
    signal.RemoveListener(&a, &Recorder::OnConst);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A.const"}));
}

TEST_F(SignalTest, FreeFunctionIdentityIsTheFunction) {
    Signal<> signal;
    signal.AddListener(&FreeA);
    signal.AddListener(FreeB);
    signal.AddListener(&FreeA);
    // A function name and its address are the same pointer here, so this matches what &FreeA
    // added. Of A, B, A the last A goes, which leaves "freeA", "freeB".
    signal.RemoveListener(FreeA);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"freeA", "freeB"}));

    log.clear();
    Signal<int> withValue;
    withValue.AddListener(&FreeValue);
    withValue.Dispatch(3);
    withValue.RemoveListener(&FreeValue);
    withValue.Dispatch(4);
    EXPECT_EQ(log, (Log{"free:3"}));
}

// Unlike a function pointer, a lambda has nothing to compare by, so the value AddListener returns
// is the only way to name the registration later.
TEST_F(SignalTest, EveryAddedCallableIsANewIdentityRemovedThroughItsToken) {
    Signal<> signal;
    auto lambda = [this] { log.push_back("L"); };
    const auto first = signal.AddListener(lambda);
    const auto second = signal.AddListener(lambda);
    EXPECT_FALSE(first == second);

    signal.RemoveListener(first);
    // The second call must not fall back on the other registration of the same lambda, which the
    // count of 1 below confirms.
    signal.RemoveListener(first);  // no longer there: nothing changes
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"L"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);

    signal.RemoveListener(second);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

// A Listener object carries its identity with it, so the same object can be added twice and later
// used for removal without keeping a returned token.
TEST_F(SignalTest, AnExplicitListenerIsEqualToItself) {
    Signal<int> signal;
    int sum = 0;
    const Signal<int>::Listener listener([&sum](int value) { sum += value; });
    signal.AddListener(listener);
    signal.AddListener(listener);
    signal.Dispatch(1);
    EXPECT_EQ(sum, 2);

    signal.RemoveListener(listener);
    signal.Dispatch(1);
    // Two registrations made the sum 2; after one removal the remaining one adds 1, giving 3.
    EXPECT_EQ(sum, 3);

    // Bound and free listeners built up front are equal to their later forms.
    Recorder a(log, "A");
    signal.AddListener(Signal<int>::Listener(&a, &Recorder::OnValue));
    signal.AddListener(Signal<int>::Listener(&FreeValue));
    signal.RemoveListener(&a, &Recorder::OnValue);
    signal.RemoveListener(&FreeValue);
    // The one left is the second registration of the summing listener; the bound and free ones
    // were both matched and removed.
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, AddingOrRemovingNoneChangesNothing) {
    Signal<> signal;
    signal.AddListener(Signal<>::Listener());
    signal.AddListener(nullptr);
    // The cast gives the null a function pointer type, which is a different argument type from the
    // plain nullptr above.
    signal.AddListener(static_cast<void (*)()>(nullptr));
    signal.AddListener(static_cast<Recorder*>(nullptr), &Recorder::OnThing);
    signal.AddListener(std::function<void()>());
    signal.AddListenerOnce(std::function<void()>());
    EXPECT_EQ(signal.ListenerCount(), 0u);
    // Calling an empty std::function throws std::bad_function_call, so this Dispatch would fail if
    // one had been stored, in the once list as well.
    signal.Dispatch();

    Recorder a(log, "A");
    signal.AddListener(&a, &Recorder::OnThing);
    signal.RemoveListener(nullptr);
    signal.RemoveListener(Signal<>::Listener());
    // The removals here name nothing that is registered: nullptr, an empty Listener, the right
    // object with another method, and a function that was never added. The one real listener must
    // survive them.
    signal.RemoveListener(&a, &Recorder::OnOther);
    signal.RemoveListener(&FreeA);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A"}));
}

// A running Dispatch keeps to the listeners it started with, so an owner that removes itself from
// inside a listener can still get one more call in that round.
TEST_F(SignalTest, ListenerRemovedDuringDispatchIsStillCalledThenNotNext) {
    Signal<> signal;
    Recorder b(log, "B");
    signal.AddListener([&] {
        log.push_back("A");
        signal.RemoveListener(&b, &Recorder::OnThing);
    });
    signal.AddListener(&b, &Recorder::OnThing);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A", "B"}));

    log.clear();
    // The first listener asks for the same removal again, which does nothing because B is already
    // gone.
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"A"}));
}

// The remover drops both the registration and the token, and the test has given up its own pointer
// to the text. When the second listener runs, only the Dispatch in progress still keeps the lambda
// and its captured string alive.
TEST_F(SignalTest, RemovedCallableStaysAliveUntilItsDispatchEnds) {
    Signal<> signal;
    Signal<>::Listener later;
    // Captures the token by reference because it is filled in only after the second listener has
    // been added below.
    signal.AddListener([&] { signal.RemoveListener(later); later = {}; });
    auto text = std::make_shared<std::string>("still here");
    later = signal.AddListener([this, text] { log.push_back(*text); });
    text.reset();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"still here"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

// Additions wait for the next Dispatch, just as removals do. The flag limits the listener to one
// addition, so B stands in the list once.
TEST_F(SignalTest, ListenerAddedDuringDispatchIsFirstCalledNextDispatch) {
    Signal<int> signal;
    Recorder b(log, "B");
    bool added = false;
    signal.AddListener([&](int value) {
        log.push_back("A:" + std::to_string(value));
        if (!added) {
            added = true;
            signal.AddListener(&b, &Recorder::OnValue);
        }
    });
    signal.Dispatch(1);
    EXPECT_EQ(log, (Log{"A:1"}));

    log.clear();
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"A:2", "B:2"}));
}

// The inner Dispatch runs its whole list before the outer one goes on: A0 starts A1 and B1, and B0
// follows last. The check for depth 0 ends the recursion after one level.
TEST_F(SignalTest, ReentrantDispatchUsesTheCurrentListAtEachLevel) {
    Signal<int> signal;
    signal.AddListener([&](int depth) {
        log.push_back("A" + std::to_string(depth));
        if (depth == 0) {
            signal.Dispatch(1);
        }
    });
    signal.AddListener([&](int depth) { log.push_back("B" + std::to_string(depth)); });
    signal.Dispatch(0);
    EXPECT_EQ(log, (Log{"A0", "A1", "B1", "B0"}));
}

TEST_F(SignalTest, OnceListenerRunsAfterNormalListenersAndOnlyOnce) {
    Signal<> signal;
    Recorder normal(log, "normal");
    Recorder once(log, "once");
    // Added before the normal listener on purpose: the once list runs after the normal list
    // whatever the order of registration, and in its own order of adding.
    signal.AddListenerOnce(&once, &Recorder::OnThing);
    signal.AddListener(&normal, &Recorder::OnThing);
    signal.AddListenerOnce([&] { log.push_back("once2"); });
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"normal", "once", "once2"}));

    log.clear();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"normal"}));
}

// An empty normal list must not make Dispatch return before it reaches the once list.
TEST_F(SignalTest, OnceListenerRunsWithoutNormalListeners) {
    Signal<> signal;
    signal.AddListenerOnce(&FreeA);
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"freeA"}));
}

// RemoveListener searches the normal list only, so a pending once listener stays pending even when
// the same function is named.
TEST_F(SignalTest, RemoveListenerLeavesTheOnceListAlone) {
    Signal<> signal;
    signal.AddListenerOnce(&FreeA);
    signal.RemoveListener(&FreeA);
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"freeA"}));
}

TEST_F(SignalTest, OnceListenerAddedByNormalListenerRunsInTheSameDispatch) {
    Signal<> signal;
    signal.AddListener([&] {
        log.push_back("normal");
        // The log is never cleared in this test, so its size is 1 only in the first round. The
        // second round pushes a third entry and adds nothing.
        if (log.size() == 1) {
            signal.AddListenerOnce(&FreeA);
        }
    });
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"normal", "freeA"}));

    signal.Dispatch();
    EXPECT_EQ(log, (Log{"normal", "freeA", "normal"}));
}

// FreeA runs neither in the Dispatch that added it nor in the next one. A once listener that wants
// to be called again therefore cannot simply add itself anew.
TEST_F(SignalTest, OnceListenerAddedByOnceListenerIsLost) {
    Signal<> signal;
    signal.AddListenerOnce([&] {
        log.push_back("once");
        signal.AddListenerOnce(&FreeA);
    });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"once"}));
}

TEST_F(SignalTest, ThrowingListenerStopsTheDispatchAndKeepsTheOnceList) {
    Signal<> signal;
    // Captured by reference, so the same registered listener fails in the first Dispatch and
    // passes in the second.
    bool shouldThrow = true;
    signal.AddListener(&FreeA);
    signal.AddListener([&] {
        if (shouldThrow) {
            throw std::runtime_error("boom");
        }
    });
    signal.AddListener(&FreeB);
    signal.AddListenerOnce([&] { log.push_back("once"); });

    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    // The exception leaves Dispatch at the second listener, so neither FreeB nor the once listener
    // has run. The once listener is still waiting and runs in the next Dispatch that gets through.
    EXPECT_EQ(log, (Log{"freeA"}));

    log.clear();
    shouldThrow = false;
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"freeA", "freeB", "once"}));
}

TEST_F(SignalTest, ThrowingListenerPropagatesFromArgumentSignals) {
    Signal<int> signal;
    signal.AddListener([](int) { throw std::logic_error("bad"); });
    signal.AddListener(&FreeValue);
    EXPECT_THROW(signal.Dispatch(1), std::logic_error);
    // The throwing listener comes first, so the one behind it is not reached.
    EXPECT_TRUE(log.empty());
}

TEST_F(SignalTest, RemoveAllListenersEmptiesBothLists) {
    Signal<> signal;
    signal.AddListener(&FreeA);
    signal.AddListenerOnce(&FreeB);
    signal.RemoveAllListeners();
    signal.Dispatch();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalTest, AddingASignalCopiesItsCurrentListeners) {
    Recorder a(log, "A");
    Recorder b(log, "B");
    Recorder c(log, "C");
    Signal<int> source;
    source.AddListener(&a, &Recorder::OnValue);
    source.AddListener(&b, &Recorder::OnValue);

    Signal<int> target;
    target.AddListener(&c, &Recorder::OnValue);
    // Copies the entries behind the existing one, giving C, A, B. No link to the source remains,
    // so its later changes do not show in the target.
    target.AddListener(source);
    source.RemoveListener(&a, &Recorder::OnValue);  // not followed
    source.AddListener(&c, &Recorder::OnValue);     // not followed
    target.Dispatch(1);
    EXPECT_EQ(log, (Log{"C:1", "A:1", "B:1"}));

    // Adding an empty signal changes nothing; adding itself doubles the list.
    log.clear();
    Signal<int> empty;
    target.AddListener(empty);
    // Source and target are the same list here, so the copy must stop at the three entries held at
    // the start: C, A, B becomes C, A, B, C, A, B.
    target.AddListener(target);
    target.Dispatch(2);
    EXPECT_EQ(log, (Log{"C:2", "A:2", "B:2", "C:2", "A:2", "B:2"}));
}

TEST_F(SignalTest, RemovingASignalTakesItsListAsTheLastUnbrokenRun) {
    Recorder a(log, "A");
    Recorder b(log, "B");
    Recorder c(log, "C");
    Signal<int> run;
    run.AddListener(&a, &Recorder::OnValue);
    run.AddListener(&b, &Recorder::OnValue);

    Signal<int> target;
    target.AddListener(&a, &Recorder::OnValue);
    target.AddListener(&b, &Recorder::OnValue);
    target.AddListener(&c, &Recorder::OnValue);
    target.AddListener(&a, &Recorder::OnValue);
    target.AddListener(&b, &Recorder::OnValue);
    target.AddListener(&c, &Recorder::OnValue);
    // The target is A, B, C, A, B, C and the run is A, B. The match nearest the end goes, leaving
    // A, B, C, C; taking the first match would leave C, A, B, C.
    target.RemoveListener(run);
    target.Dispatch(1);
    EXPECT_EQ(log, (Log{"A:1", "B:1", "C:1", "C:1"}));
}

TEST_F(SignalTest, RemovingASignalThatIsNotOneRunChangesNothing) {
    Recorder a(log, "A");
    Recorder b(log, "B");
    Recorder c(log, "C");
    Signal<int> run;
    run.AddListener(&a, &Recorder::OnValue);
    run.AddListener(&b, &Recorder::OnValue);

    Signal<int> target;
    target.AddListener(&a, &Recorder::OnValue);
    target.AddListener(&c, &Recorder::OnValue);
    target.AddListener(&b, &Recorder::OnValue);
    // A and B are both present, but C stands between them, so there is no match and neither is
    // removed on its own.
    target.RemoveListener(run);
    Signal<int> empty;
    target.RemoveListener(empty);
    target.Dispatch(1);
    EXPECT_EQ(log, (Log{"A:1", "C:1", "B:1"}));

    // The whole list as the run empties it.
    target.RemoveListener(target);
    // The run and the list being changed are one object, and it matches itself from start to end.
    EXPECT_EQ(target.ListenerCount(), 0u);
}

// Compares addresses instead of contents, because a copied Key or string would have equal text and
// go unnoticed.
TEST_F(SignalTest, PassesReferencesAndTextWithoutCopyingPerListener) {
    struct Key {
        std::string name;
    };
    const Key key{"intro"};
    Signal<const Key&, bool> keyChanged;
    const Key* seen = nullptr;
    keyChanged.AddListener([&](const Key& k, bool set) {
        seen = &k;
        EXPECT_TRUE(set);
    });
    keyChanged.Dispatch(key, true);
    EXPECT_EQ(seen, &key);

    Signal<std::string> text;
    const std::string* first = nullptr;
    const std::string* second = nullptr;
    text.AddListener([&](const std::string& s) { first = &s; });
    text.AddListener([&](const std::string& s) { second = &s; });
    // The literal becomes one std::string for the whole Dispatch, and both listeners must be
    // handed that same object.
    text.Dispatch("done");
    EXPECT_EQ(first, second);
}

TEST_F(SignalTest, MutableCallablesKeepTheirState) {
    Signal<> signal;
    int seen = 0;
    // The counter lives inside the stored lambda. If Dispatch called a fresh copy in each round,
    // it would start at 0 again and seen would stay 1.
    signal.AddListener([&seen, count = 0]() mutable { seen = ++count; });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(seen, 2);
}

TEST_F(SignalTest, ThreeArgumentSignal) {
    Signal<int, int, int> signal;
    int result = 0;
    // The weights give each argument its own digit, so 1, 2, 3 reads 123. After removal, 4, 5, 6
    // would show as 456 if the listener were still called.
    const auto token = signal.AddListener([&](int a, int b, int c) { result = a * 100 + b * 10 + c; });
    signal.Dispatch(1, 2, 3);
    EXPECT_EQ(result, 123);
    signal.RemoveListener(token);
    signal.Dispatch(4, 5, 6);
    EXPECT_EQ(result, 123);
}

}  // namespace
}  // namespace canopy
