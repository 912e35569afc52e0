#pragma once
// A busy generated world for the benchmarks: 4 areas with 2,000 grid
// entities (grown trees, obstacles and holes in turn; every obstacle, a
// third of them, runs a long job) and 200 static entities (a third with a
// long job). The data assets come from the caller, so that a benchmark can
// take them from the asset database when it must find them again by guid.

#include <memory>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/world/DestructableEntity.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace bench_support {

struct GeneratedWorldTypes {
    const canopy::JobType* longJob = nullptr;
    const canopy::TreeType* tree = nullptr;
    const canopy::DestructableType* obstacle = nullptr;
    const canopy::HoleEntityType* hole = nullptr;
    const canopy::StaticEntityType* landmark = nullptr;
};

struct GeneratedWorld {
    static constexpr int AREAS = 4;
    static constexpr int GRID_ENTITIES = 2000;
    static constexpr int STATIC_ENTITIES = 200;

    // Installs the world as the world singleton.
    explicit GeneratedWorld(const GeneratedWorldTypes& types) {
        using namespace canopy;
        std::vector<std::shared_ptr<Forest>> forests;
        for (int a = 0; a < AREAS; ++a) forests.push_back(std::make_shared<Forest>("area" + std::to_string(a)));
        std::vector<std::shared_ptr<StaticEntity>> statics;
        for (int i = 0; i < STATIC_ENTITIES; ++i) {
            auto entity = std::make_shared<StaticEntity>(types.landmark, "view" + std::to_string(i));
            if (i % 3 == 0) entity->CurrentJob = std::make_shared<Job>(types.longJob);
            statics.push_back(entity);
        }
        world = std::make_shared<World>("", forests, statics);
        for (int i = 0; i < GRID_ENTITIES; ++i) {
            const engine::Vector2Int cell{i % 50, i / 50};
            std::shared_ptr<GridEntity> entity;
            switch (i % 3) {
                case 0: {
                    auto grown = std::make_shared<TreeEntity>(types.tree, cell);
                    grown->IsFullyGrown = true;
                    entity = grown;
                    break;
                }
                case 1: entity = std::make_shared<DestructableEntity>(types.obstacle, cell); break;
                default: entity = std::make_shared<HoleEntity>(types.hole, cell); break;
            }
            if (i % 3 == 1) entity->CurrentJob = std::make_shared<Job>(types.longJob);
            forests[static_cast<std::size_t>(i % AREAS)]->AddEntity(entity);
        }
        // Rain falls, so trees fill and landmarks recover as in play.
        world->Progression.SetKey(ProgressionKey("rain"));
        World::SetInstance(world);
    }
    ~GeneratedWorld() {
        canopy::World::SetInstance(nullptr);
        canopy::EventBus::ResetAllSignals();
    }
    GeneratedWorld(const GeneratedWorld&) = delete;
    GeneratedWorld& operator=(const GeneratedWorld&) = delete;

    std::shared_ptr<canopy::World> world;
};

}  // namespace bench_support
