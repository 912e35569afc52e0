/*
 * Checks the lock's static calls, which take either a widget pointer or a string key. The locked
 * state belongs to no test object and would carry over into the next test, so the fixture clears
 * it before and after each one.
 */
#include "game/core/InputLock.h"

#include <gtest/gtest.h>

#include "game/core/IAnimatingWidget.h"

namespace {

using canopy::InputLock;

class InputLockTest : public ::testing::Test {
protected:
    void SetUp() override { InputLock::Clear(); }
    void TearDown() override { InputLock::Clear(); }

    canopy::IAnimatingWidget widget;
};

TEST_F(InputLockTest, HoldsWhileAnyWidgetOrKeyIsRegisteredAndEachOnlyOnce) {
    InputLock::Add(&widget);
    // Adding the same widget again must not count twice: the single Remove below has to be enough
    // to free it.
    InputLock::Add(&widget);
    InputLock::Add("delay");
    EXPECT_TRUE(InputLock::IsLocked());
    EXPECT_EQ(InputLock::Widgets().size(), 1u);

    InputLock::Remove(&widget);
    EXPECT_TRUE(InputLock::IsLocked());
    InputLock::Remove("delay");
    EXPECT_FALSE(InputLock::IsLocked());
}

TEST_F(InputLockTest, ClearReleasesEverything) {
    InputLock::Add(&widget);
    InputLock::Add("delay");

    InputLock::Clear();

    EXPECT_FALSE(InputLock::IsLocked());
    EXPECT_TRUE(InputLock::Keys().empty());
}

}  // namespace
