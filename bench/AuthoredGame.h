#pragma once
// The real game for the benchmarks: started from content/ on the null
// renderer (which counts the draw calls a GL frame would make), loaded,
// and run until its start-up animations settle.

#include <memory>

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

    // False when the game did not load.
    bool Start() {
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
        for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(FRAME);
        if (!canopy::GameInitializer::IsGameLoaded()) return false;
        for (int i = 0; i < 120; ++i) runtime->RunFrame(FRAME);  // start-up animations settle
        return true;
    }

    void Stop() {
        runtime->Quit();
        canopy::World::SetInstance(nullptr);
    }

    std::unique_ptr<engine::Runtime> runtime;
    engine::NullRenderer* null = nullptr;
};

}  // namespace bench_support
