#pragma once
// The real game of content/ started on a fresh world, as the program starts
// it: the start-up scene loads the rest and the frames run until the game
// is loaded (or 600 frames have passed; the caller checks
// GameInitializer::IsGameLoaded). The caller resets the game's globals first
// and sets its services.

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

std::unique_ptr<engine::Runtime> StartAuthoredGame(std::shared_ptr<engine::FakeClock> clock);

// A test of the authored game, started fresh for each test with the globals reset around it.
class AuthoredGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace testing_support
