/*
 * Turns exceptions reported by the engine's callback guard into test failures, unless the running
 * test has set the flag that expects them.
 */
#include "support/CallbackExceptionWatch.h"

#include "engine/scene/CallbackGuard.h"

namespace testing_support {
namespace {

bool expected = false;

}  // namespace

CallbackExceptionWatch::CallbackExceptionWatch() {
    engine::CallbackGuard::SetObserver([](const std::string& message) {
        if (!expected) ADD_FAILURE() << message << " (ExpectCallbackExceptions() if the test means it)";
    });
}

CallbackExceptionWatch::~CallbackExceptionWatch() { engine::CallbackGuard::SetObserver(nullptr); }

// Withdraws the permission at the start of a test, so it covers only the test that asked for it.
void CallbackExceptionWatch::OnTestStart(const ::testing::TestInfo&) { expected = false; }

void ExpectCallbackExceptions() { expected = true; }

}  // namespace testing_support
