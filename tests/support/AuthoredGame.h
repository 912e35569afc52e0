#pragma once
// The real game of content/ started on a fresh world, as the program starts
// it: the start-up scene loads the rest and the frames run until the game
// is loaded (or 600 frames have passed; the caller checks
// GameInitializer::IsGameLoaded). The caller resets the game's globals first
// and sets its services.

#include <memory>

#include "engine/core/Clock.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

std::unique_ptr<engine::Runtime> StartAuthoredGame(std::shared_ptr<engine::FakeClock> clock);

}  // namespace testing_support
