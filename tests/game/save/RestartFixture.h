#pragma once
// A started game that can restart within the run: the game scenes with the
// hut, and an intro that goes straight on to the start-up (its video seen).

#include <string>

#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/PlayVideoComponent.h"
#include "game/save/Snapshot.h"
#include "tests/game/save/SaveFixture.h"

namespace save_testing {

struct RestartFixture : SaveFixture {
    RestartFixture() {
        AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        AddScene("Intro", {{{"name", "GameInitializer"}, {"components", {{{"$type", "GameInitializer"}}}}}});
        prefs->SetInt(canopy::PlayVideoComponent::VIDEO_PREFIX, 1);
    }

    // Runs until a world other than the one given is loaded.
    bool UntilAnotherWorldIsLoaded(const canopy::World* old) {
        return FramesUntil([&] {
            return canopy::GameInitializer::IsGameLoaded() && canopy::World::Instance().get() != old;
        });
    }
    std::string Save() const { return prefs->GetString(canopy::Snapshot::SAVEFILE_PREFERENCES_KEY); }
};

}  // namespace save_testing
