/*
 * Describes the scene as JSON, starts the game on it and keeps pointers to the view and the area
 * that the tests drive. The constructor registers the job and the eco point type; StartWith must
 * then succeed before the other instance helpers are used, because they work on the running scene.
 * From there tests change tiles or the view's state, let time pass in frames and read the result
 * from which child objects are active. Scene objects are found by paths starting at the root, so
 * the names in the JSON and in the helpers must agree.
 */
#pragma once
// An area scene for the eco point's tests: the root "Area1" with its
// AreaComponent, a forest of 3 by 2 plain tiles, an eco point at the origin
// whose one job restores the area, set dressings at chosen distances along
// +x, a piece shown only while the area is green and an eco bridge.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "game/views/AreaComponent.h"
#include "game/views/EcoPointView.h"
#include "game/views/ForestView.h"
#include "game/views/SetDressingComponent.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "tests/game/save/SaveFixture.h"

namespace eco_testing {

// The type's stage refers to the job by guid, and the views refer to the type in the same way, so
// a value has to match at both ends.
inline constexpr const char* RESTORE_JOB = "eeeeeeee-0000-4000-8000-0000000000e1";
inline constexpr const char* ECO_POINT_TYPE = "eeeeeeee-0000-4000-8000-0000000000e2";
inline constexpr const char* GREEN_KEY = "eeeeeeee-0000-4000-8000-0000000000e3";

// Being an aggregate with a default, {40.0f} means 40 units with a delay and {40.0f, false} means
// 40 units without one.
struct Dressing {
    float distance;
    bool hasDelay = true;
};

struct EcoAreaFixture : save_testing::SaveFixture {
    EcoAreaFixture() {
        AddResource("Jobs/RestoreArea", {{"$type", "JobType"}, {"guid", RESTORE_JOB}, {"duration", 5},
                                         {"rewards", {{"experience", 10}}}});
        AddResource("Entities/EcoPoints/Test",
                    {{"$type", "StaticEntityType"}, {"guid", ECO_POINT_TYPE}, {"Stages", {{{"JobType", RESTORE_JOB}}}}});
    }

    static nlohmann::json Children(const std::vector<std::string>& names) {
        // Starting from an explicit array makes an empty list of names give [] and not null.
        nlohmann::json children = nlohmann::json::array();
        for (const std::string& name : names) children.push_back({{"name", name}});
        return children;
    }

    // The area scene; the eco point needs no key unless one is given. A
    // second eco point, "EcoPoint2", stands beside the first when asked for.
    static nlohmann::json AreaScene(const std::vector<Dressing>& dressings, const std::string& requiredKey = "",
                                    bool secondPoint = false) {
        using nlohmann::json;
        // The layout matches the cell size of 1.0 by 0.866 given to the forest view below: odd
        // rows shift by half a cell, so Tile_2_1 stands at x 2.5, z 0.866.
        json tiles = json::array();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                tiles.push_back({{"name", "Tile_" + std::to_string(x) + "_" + std::to_string(y)},
                                 {"position", {x + (y % 2 ? 0.5 : 0.0), 0.0, y * 0.866}},
                                 {"components", {{{"$type", "GridEntityView"}}}}});
        tiles.push_back({{"name", "GreenOnly"}, {"components", {{{"$type", "ForestFertilityEnablerComponent"}}}}});
        // The focus and the three visuals are given as full paths to the children that the
        // EcoPoint object gets below; renaming one side breaks the reference.
        json point = {{"$type", "EcoPointView"},
                      {"guid", "eco-view"},
                      {"type", ECO_POINT_TYPE},
                      {"activateKeyOnUse", GREEN_KEY},
                      {"cameraFocus", "Area1/EcoPoint/Focus"},
                      {"cameraZoom", 0.8},
                      {"passiveVisual", "Area1/EcoPoint/Passive"},
                      {"activeVisual", "Area1/EcoPoint/Active"},
                      {"doneVisual", "Area1/EcoPoint/Done"}};
        // The field is left out when no key is given, so that the fertility of the tiles decides
        // the state.
        if (!requiredKey.empty()) point["requiredKey"] = requiredKey;
        json children = {
            {{"name", "ForestView"},
             {"components", {{{"$type", "ForestView"}, {"guid", save_testing::guids::AREA}, {"cellSize", {1.0, 0.866}}}}},
             {"children", tiles}},
            {{"name", "EcoPoint"},
             {"components", {point}},
             {"children", Children({"Focus", "Passive", "Active", "Done"})}},
            {{"name", "Bridge"}, {"components", {{{"$type", "EcoBridgeComponent"}, {"ecoPoints", {"Area1/EcoPoint"}}}}}}};
        // The second point shares the type but has its own view guid, and it has no visuals, focus
        // or key.
        if (secondPoint)
            children.push_back({{"name", "EcoPoint2"},
                                {"position", {3.0, 0.0, -2.0}},
                                {"components", {{{"$type", "EcoPointView"}, {"guid", "eco-view-2"}, {"type", ECO_POINT_TYPE}}}}});
        for (std::size_t i = 0; i < dressings.size(); ++i) {
            // The index in the name is what IsGreen and IsDry take, so dressing 0 is the first in
            // the list passed to StartWith.
            const std::string name = "Dressing" + std::to_string(i);
            children.push_back({{"name", name},
                                {"position", {dressings[i].distance, 0.0, 0.0}},
                                {"components",
                                 {{{"$type", "SetDressingComponent"},
                                   {"hasDelay", dressings[i].hasDelay},
                                   {"dryObjects", {"Area1/" + name + "/Dry"}},
                                   {"greenObjects", {"Area1/" + name + "/Green"}}}}},
                                {"children", Children({"Dry", "Green"})}});
        }
        return {{{"name", "Area1"}, {"components", {{{"$type", "AreaComponent"}}}}, {"children", children}}};
    }

    // Starts the game with the area scene.
    bool StartWith(const std::vector<Dressing>& dressings, const std::string& requiredKey = "", bool secondPoint = false) {
        // All scenes have to be added before the game starts, and the components can be looked up
        // only after it.
        AddStartupScenes(true);
        AddScene("World", {{{"name", "WorldRoot"}, {"components", {{{"$type", "WorldView"}}}}}});
        AddScene("Area1", AreaScene(dressings, requiredKey, secondPoint));
        if (!StartGame()) return false;
        view = runtime->FindObjectOfType<canopy::EcoPointView>();
        area = runtime->FindObjectOfType<canopy::AreaComponent>();
        // False also when the area has no forest, so a test that asserts this result can use all
        // three without further checks.
        return view && area && forest();
    }

    // Null before a successful start or when the area has no forest view; otherwise the forest of
    // its first view.
    canopy::Forest* forest() const {
        const auto views = area ? area->ForestViews() : std::vector<canopy::ForestView*>{};
        return views.empty() ? nullptr : views.front()->Forest();
    }

    // Every tile of the area turns fertile, as a grown pioneer tree does.
    void MakeAllFertile() const {
        // All tiles are set before the single update, so the area goes from 0 to 6 fertile in one
        // step and listeners hear one change, not six.
        for (canopy::Tile* tile : forest()->Graph->Tiles()) tile->IsFertile = true;
        forest()->UpdateFertility();
    }

    // Null for an unknown scene or path. IsGreen and IsDry use the result unchecked, so they need
    // a dressing that exists.
    engine::SceneObject* Object(const std::string& path) const {
        engine::Scene* scene = runtime->Scenes().GetScene("Area1");
        return scene ? scene->FindByPath(path) : nullptr;
    }
    // Asks for both halves, green shown and dry hidden, so a dressing caught with both or neither
    // showing counts as neither green nor dry.
    bool IsGreen(int dressing) const {
        const std::string name = "Area1/Dressing" + std::to_string(dressing);
        return Object(name + "/Green")->ActiveSelf() && !Object(name + "/Dry")->ActiveSelf();
    }
    bool IsDry(int dressing) const {
        const std::string name = "Area1/Dressing" + std::to_string(dressing);
        return !Object(name + "/Green")->ActiveSelf() && Object(name + "/Dry")->ActiveSelf();
    }
    // Adding 0.5 rounds to the nearest frame; without it a product just under 33, from 0.55 s,
    // would be cut to 32.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Not owned, and null until StartWith. Once a test destroys the view's object, this pointer
    // must not be used again.
    canopy::EcoPointView* view = nullptr;
    canopy::AreaComponent* area = nullptr;
};

}  // namespace eco_testing
