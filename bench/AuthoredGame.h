#pragma once
// The real game started from content/ as a headless run plays it: the null
// renderer records what a GL frame would draw, the world picker takes the
// gestures, the scene "Startup" loads the Game scene and its world, and the
// start-up animations settle before the caller's frames.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/views/WorldPicker.h"
#include "game/world/World.h"

namespace bench_support {

class AuthoredGame {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    AuthoredGame() {
        engine::RuntimeOptions options;
        options.contentRoot = CANOPY_CONTENT_DIR;
        options.preferences = std::make_shared<engine::MemoryPreferences>();
        runtime = std::make_unique<engine::Runtime>(options);
        canopy::RegisterGameTypes(*runtime);
        auto backend = std::make_unique<engine::NullRenderer>();
        null = backend.get();
        runtime->Rendering().SetRenderer(std::move(backend));
        runtime->Gestures().SetPicker(canopy::WorldPicker::Picker(*runtime));
        runtime->Scenes().LoadSceneAsync("Startup");
        for (int i = 0; i < 600 && !Loaded(); ++i) runtime->RunFrame(FRAME);
        if (Loaded())
            for (int i = 0; i < 120; ++i) runtime->RunFrame(FRAME);
    }
    ~AuthoredGame() {
        runtime->Quit();
        canopy::World::SetInstance(nullptr);
    }
    AuthoredGame(const AuthoredGame&) = delete;
    AuthoredGame& operator=(const AuthoredGame&) = delete;

    bool Loaded() const { return canopy::GameInitializer::IsGameLoaded(); }
    // False, and the benchmark skipped, when the game did not load.
    bool ReadyFor(benchmark::State& state) const {
        if (!Loaded()) state.SkipWithError("the game did not load");
        return Loaded();
    }
    void Frame() { runtime->RunFrame(FRAME); }

    std::unique_ptr<engine::Runtime> runtime;
    engine::NullRenderer* null = nullptr;
};

}  // namespace bench_support
