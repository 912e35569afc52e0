/*
 * Checks how a ScopedConnection returned by Signal::Connect() controls the life of one listener:
 * when it is removed, what moving the token or the signal does, and what happens if the list
 * changes during a dispatch. Listeners append to a log shared by the fixture, so a test can
 * compare who was called and in which order, while ListenerCount() shows what is still registered.
 */
#include "game/core/Signal.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ScopedConnection.h"

namespace canopy {
namespace {

using engine::ScopedConnection;
using Log = std::vector<std::string>;

// Listener with an identity: each call appends its name, plus the value if there is one, so two
// watchers on one signal can be told apart. It keeps a reference to the log, which must outlive
// it.
class Watcher {
public:
    explicit Watcher(Log& log, std::string name = "watcher") : log(log), name(std::move(name)) {}
    void OnThing() { log.push_back(name); }
    void OnValue(int value) { log.push_back(name + ":" + std::to_string(value)); }

private:
    Log& log;
    std::string name;
};

// A free function carries no state, so it reaches the current test's log through this pointer. It
// is set just between SetUp() and TearDown(); calling FreeThing() outside that span would
// dereference null.
Log* freeLog = nullptr;
void FreeThing() { freeLog->push_back("free"); }

class SignalConnectionTest : public ::testing::Test {
protected:
    void SetUp() override { freeLog = &log; }
    void TearDown() override { freeLog = nullptr; }

    // Must stay above watcher, which binds a reference to it on construction.
    Log log;
    Watcher watcher{log};
};

// Each way of naming a listener gives a token that removes exactly it.
TEST_F(SignalConnectionTest, EveryListenerFormIsRemovedByItsToken) {
    struct Case {
        const char* name;
        std::function<ScopedConnection(Signal<>&, Watcher&)> connect;
    };
    const std::vector<Case> cases = {
        {"bound", [](Signal<>& s, Watcher& w) { return s.Connect(&w, &Watcher::OnThing); }},
        {"free", [](Signal<>& s, Watcher&) { return s.Connect(&FreeThing); }},
        {"callable", [](Signal<>& s, Watcher& w) { return s.Connect([&w] { w.OnThing(); }); }},
        {"listener", [](Signal<>& s, Watcher& w) { return s.Connect(Signal<>::Listener(&w, &Watcher::OnThing)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        // In the "free" case this equals the listener connected next, yet the count still reaches
        // 2: equal registrations are not merged.
        signal.AddListener(&FreeThing);  // someone else's, left alone
        ScopedConnection token = c.connect(signal, watcher);
        EXPECT_TRUE(token.Connected());
        EXPECT_EQ(signal.ListenerCount(), 2u);
        token.Reset();
        EXPECT_FALSE(token.Connected());
        EXPECT_EQ(signal.ListenerCount(), 1u);
        // In the "free" case an equal listener is still registered here, so a token that searched
        // by value again would take it and leave 0.
        token.Reset();  // a second reset removes nothing more
        EXPECT_EQ(signal.ListenerCount(), 1u);
    }
}

TEST_F(SignalConnectionTest, DestroyingTheTokenRemovesTheListener) {
    Signal<int> signal;
    {
        ScopedConnection token = signal.Connect(&watcher, &Watcher::OnValue);
        signal.Dispatch(1);
    }
    // The token's scope has ended, so this value must not appear in the log.
    signal.Dispatch(2);
    EXPECT_EQ(log, (Log{"watcher:1"}));
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalConnectionTest, EmptyListenersGiveEmptyTokens) {
    Signal<> signal;
    EXPECT_FALSE(signal.Connect(nullptr).Connected());
    // The object is null while the method is valid; that alone is enough for nothing to be
    // registered.
    EXPECT_FALSE(signal.Connect(static_cast<Watcher*>(nullptr), &Watcher::OnThing).Connected());
    EXPECT_FALSE(signal.Connect(std::function<void()>()).Connected());
    EXPECT_FALSE(ScopedConnection().Connected());
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalConnectionTest, AMovedTokenRemovesOnceFromWhereItWentTo) {
    Signal<> signal;
    ScopedConnection first = signal.Connect(&watcher, &Watcher::OnThing);
    ScopedConnection moved(std::move(first));
    EXPECT_FALSE(first.Connected());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
    first.Reset();
    EXPECT_EQ(signal.ListenerCount(), 1u);

    Watcher other(log, "other");
    ScopedConnection assigned = signal.Connect(&other, &Watcher::OnThing);
    // Ends the subscription of "other" and takes over that of "watcher", so the dispatch below
    // logs a single name.
    assigned = std::move(moved);  // the subscription it held ends
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"watcher"}));
    assigned.Reset();
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalConnectionTest, ATokenOutlivingItsSignalRemovesNothing) {
    auto signal = std::make_unique<Signal<int, int>>();
    ScopedConnection token = signal->Connect([this](int, int) { log.push_back("called"); });
    signal.reset();
    // Connected() tells whether the token still holds a subscription, not whether the signal is
    // alive, so it stays true until Reset().
    EXPECT_TRUE(token.Connected());
    token.Reset();  // reaches no freed signal (the sanitizer build would say)
    EXPECT_FALSE(token.Connected());
}

TEST_F(SignalConnectionTest, ATokenResetDuringDispatchKeepsTheRunningList) {
    Signal<> signal;
    Watcher later(log, "later");
    // Both tokens are declared before the lambdas that capture them by reference, and after the
    // signal and "later", so they are destroyed before either.
    ScopedConnection laterToken;
    ScopedConnection selfToken;
    ScopedConnection first = signal.Connect([&] {
        log.push_back("first");
        laterToken.Reset();
        selfToken.Reset();
    });
    selfToken = signal.Connect([&] { log.push_back("self"); selfToken.Reset(); });
    laterToken = signal.Connect(&later, &Watcher::OnThing);
    // Dispatch works on the list as it stood at the start. "first" empties both other tokens, yet
    // both listeners still run, and the reset inside "self" then finds its token already empty.
    signal.Dispatch();
    // Removed by an earlier listener, still called in the dispatch under way.
    EXPECT_EQ(log, (Log{"first", "self", "later"}));
    log.clear();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(SignalConnectionTest, AListenerEndingItsOwnTokenIsCalledOnce) {
    Signal<int> signal;
    int calls = 0;
    ScopedConnection token;
    token = signal.Connect([&](int) {
        ++calls;
        token.Reset();  // the running list still holds the callable
        // The removal takes effect at once for new dispatches: this nested one finds no listener,
        // so calls stays 1. If removal waited for the outer dispatch to end, the listener would
        // call itself without end.
        signal.Dispatch(0);
    });
    signal.Dispatch(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalConnectionTest, TokensFromBeforeRemoveAllListenersLeaveNewOnesAlone) {
    Signal<> signal;
    ScopedConnection old = signal.Connect(&watcher, &Watcher::OnThing);
    signal.RemoveAllListeners();
    ScopedConnection again = signal.Connect(&watcher, &Watcher::OnThing);
    // Both tokens name the same object and method. The old one stands for its own registration,
    // which is already gone, so the equal new one survives.
    old.Reset();
    EXPECT_EQ(signal.ListenerCount(), 1u);
    again.Reset();
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST_F(SignalConnectionTest, ATokenRemovesOneOfEqualRegistrations) {
    Signal<> signal;
    signal.AddListener(&watcher, &Watcher::OnThing);
    ScopedConnection token = signal.Connect(&watcher, &Watcher::OnThing);
    token.Reset();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"watcher"}));
}

TEST_F(SignalConnectionTest, AMovedSignalKeepsItsTokensAndACopyKeepsItsListeners) {
    Signal<int> original;
    ScopedConnection token = original.Connect(&watcher, &Watcher::OnValue);
    Signal<int> moved(std::move(original));
    // Copied between the two moves. The token follows the listener from original through moved to
    // assigned and removes it there, while the copy's registration is independent of the token and
    // remains.
    Signal<int> copy(moved);
    Signal<int> assigned;
    assigned = std::move(moved);
    token.Reset();
    EXPECT_EQ(assigned.ListenerCount(), 0u);
    EXPECT_EQ(copy.ListenerCount(), 1u);
}

}  // namespace
}  // namespace canopy
