#pragma once
// A small world for model tests: data assets written by the test and loaded
// through the asset database, one area with a graph of tiles, and helpers
// to place entities on it.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "support/GameTestRuntime.h"

namespace canopy {
class Forest;
class GridEntity;
class World;
}

namespace testing_support {

struct WorldFixture : GameTestRuntime {
    // Item guids every fixture knows.
    static constexpr const char* WOOD = "cccccccc-0000-4000-8000-000000000001";
    static constexpr const char* STONE = "cccccccc-0000-4000-8000-000000000002";
    static constexpr const char* WATER = "cccccccc-0000-4000-8000-000000000003";
    static constexpr const char* SEED = "cccccccc-0000-4000-8000-000000000004";
    static constexpr const char* HOLE_TYPE = "cccccccc-0000-4000-8000-000000000005";

    WorldFixture();

    // Writes a data asset and loads it.
    template <class T> const T* Asset(const std::string& path, nlohmann::json content) {
        AddResource(path, content);
        return runtime->Assets().Load<T>(path);
    }
    template <class T> const T* Find(const std::string& guid) { return runtime->Assets().FindByGuid<T>(guid); }

    // A world with one area whose graph covers the cells of a cols by rows
    // rectangle, installed as the world singleton.
    void MakeWorld(int cols = 4, int rows = 4);
    // Adds the entity to the area and initializes it.
    void Place(const std::shared_ptr<canopy::GridEntity>& entity);

    std::shared_ptr<canopy::World> world;
    std::shared_ptr<canopy::Forest> forest;
};

}  // namespace testing_support
