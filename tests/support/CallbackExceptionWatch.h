#pragma once
// Fails every test during which a component callback threw. The engine logs
// such an exception and plays on; a test must not pass over it, unless it
// says it means to throw (ExpectCallbackExceptions). The test program's main
// installs one watch for the whole run.

#include <gtest/gtest.h>

namespace testing_support {

class CallbackExceptionWatch : public ::testing::EmptyTestEventListener {
public:
    CallbackExceptionWatch();
    ~CallbackExceptionWatch() override;
    CallbackExceptionWatch(const CallbackExceptionWatch&) = delete;
    CallbackExceptionWatch& operator=(const CallbackExceptionWatch&) = delete;

    void OnTestStart(const ::testing::TestInfo& test) override;
};

// The running test throws from component callbacks on purpose: the watch lets it.
void ExpectCallbackExceptions();

}  // namespace testing_support
