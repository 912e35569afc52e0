/*
 * Starts the game on an offscreen renderer and steps it by fixed frames, so game time does not
 * depend on the machine's speed. If no renderer can be made, no runtime is made either, and
 * RunFor, Save and Runtime must not be used.
 */
#include "support/PictureGame.h"

#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/RenderSystem.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/views/WorldPicker.h"
#include "game/world/World.h"

namespace testing_support {

PictureGame::PictureGame() {
    auto renderer = gl.Open(540, 960);
    skip = gl.skip;
    error = gl.error;
    if (!renderer) return;
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    runtime = std::make_unique<engine::Runtime>(options);
    canopy::RegisterGameTypes(*runtime);
    runtime->Rendering().SetRenderer(std::move(renderer));
    runtime->Gestures().SetPicker(canopy::WorldPicker::Picker(*runtime));
    runtime->Scenes().LoadSceneAsync("Startup");
    // Gives the game at most 600 frames, ten seconds of game time, to load.
    for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(FRAME);
    started = canopy::GameInitializer::IsGameLoaded();
    if (!started) error = "the game did not load";
    if (started) RunFor(2.0f);
}

PictureGame::~PictureGame() {
    if (!runtime) return;
    // The renderer is released while its window is still open.
    runtime->Rendering().SetRenderer(nullptr);
    runtime->Quit();
    canopy::World::SetInstance(nullptr);
}

void PictureGame::RunFor(float seconds) {
    // The frame count is cut to a whole number: 0.04 seconds is 2.4 frames and runs two.
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) runtime->RunFrame(FRAME);
}

bool PictureGame::Save(const std::string& file) { return runtime->Rendering().SaveScreenshot(file); }

}  // namespace testing_support
