// The test program's main: GoogleTest and GoogleMock, and the watch that
// fails a test whose component callbacks threw.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CallbackExceptionWatch.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // GoogleTest owns and deletes the listeners it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::CallbackExceptionWatch);
    return RUN_ALL_TESTS();
}
