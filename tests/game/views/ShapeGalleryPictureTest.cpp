// Every tree kind at its three stages, every obstacle and every building
// side by side on a plain ground, drawn offscreen from the authored shapes,
// for a person to look at: taken when CANOPY_GALLERY_PICTURE names its file
// (skipped otherwise, as it starts the whole game), at the default zoom, then
// zoomed in by the trees ("-trees" before its extension), the obstacles
// ("-obstacles") and the buildings ("-buildings"). Only the shapes are
// copied (their mesh renderers), so no view or spawn animation takes part.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/AreaComponent.h"
#include "game/views/camera/CameraView.h"
#include "support/PictureGame.h"

namespace {

using nlohmann::json;

const std::vector<std::string> TREE_KINDS{"Pioneer", "Banana", "Water", "Cacao", "Fig", "Canopy"};
const std::vector<std::string> OBSTACLES{"SmallRock", "LargeRock", "DeadLog", "FallenGiant", "ThornBush",
                                         "PlasticWastePile"};
struct Building {
    int area;
    std::string name;
};
const std::vector<Building> BUILDINGS{{1, "Restaurant"}, {1, "Kitchen"}, {1, "MarketStall"}, {2, "Workshop"},
                                      {3, "CacaoPress"}, {3, "TradersBoat"}, {4, "MedicineHut"}};

json ReadContent(const std::string& path) {
    std::ifstream in(std::string(CANOPY_CONTENT_DIR) + "/" + path);
    return json::parse(in, nullptr, false);
}

// The object tree with its mesh renderers only.
json ShapesOf(const json& node) {
    json shapes = json::object();
    for (const char* field : {"name", "position", "rotation", "scale"})
        if (node.contains(field)) shapes[field] = node[field];
    shapes["components"] = json::array();
    for (const json& component : node.value("components", json::array()))
        if (component.value("$type", "") == "MeshRenderer") shapes["components"].push_back(component);
    shapes["children"] = json::array();
    for (const json& child : node.value("children", json::array())) shapes["children"].push_back(ShapesOf(child));
    return shapes;
}

json BuildingVisual(const Building& building) {
    const json scene = ReadContent("Scenes/Area" + std::to_string(building.area) + ".json");
    for (const json& area : scene.value("objects", json::array()))
        for (const json& object : area.value("children", json::array()))
            if (object.value("name", "") == building.name)
                for (const json& child : object.value("children", json::array()))
                    if (child.value("name", "") == "Visual") return child;
    return json::object();
}

class Gallery {
public:
    Gallery(engine::Runtime& runtime, engine::Vector3 origin) : runtime(runtime), origin(origin) {
        root = engine::SceneObject::Create("Gallery");
        Place(json{{"name", "Ground"},
                   {"position", {3, -0.05, -2}},
                   {"scale", {18, 0.1, 20}},
                   {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Box"}, {"color", "#D9B77E"}}}}},
              engine::Vector3(0));
    }

    void Place(const json& shapes, engine::Vector3 offset) {
        EXPECT_TRUE(shapes.contains("children") || shapes.contains("components")) << "nothing to draw at " << count;
        const std::string path = "Gallery/" + std::to_string(count++);
        runtime.Templates().Add(path, ShapesOf(shapes));
        engine::SceneObject* object = runtime.Templates().Instantiate(path, root);
        ASSERT_NE(object, nullptr) << path;
        object->localPosition = origin + offset;
    }

private:
    engine::Runtime& runtime;
    engine::Vector3 origin;
    engine::SceneObject* root = nullptr;
    int count = 0;
};

TEST(ShapeGalleryPicture, EveryTreeObstacleAndBuildingSideBySide) {
    const char* file = std::getenv("CANOPY_GALLERY_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_GALLERY_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    for (canopy::AreaComponent* area : game.Runtime().FindObjectsOfType<canopy::AreaComponent>())
        area->GetSceneObject().SetActive(false);
    // The world's icons stay over where the obstacles were; the picture is of the shapes.
    for (canopy::WorldIconScreen* icons : game.Runtime().FindObjectsOfType<canopy::WorldIconScreen>())
        icons->GetSceneObject().SetActive(false);

    const engine::Vector3 centre(6.0f, 0.0f, -14.0f);
    Gallery gallery(game.Runtime(), centre);
    for (std::size_t kind = 0; kind < TREE_KINDS.size(); ++kind)
        for (int stage = 0; stage < 3; ++stage) {
            const json tree = ReadContent("Templates/Visuals/Trees/" + TREE_KINDS[kind] + "TreeStage" +
                                          std::to_string(stage) + ".json");
            gallery.Place(tree, engine::Vector3(-3.0f + 1.2f * stage, 0.0f, 4.0f - 1.4f * kind));
        }
    for (std::size_t i = 0; i < OBSTACLES.size(); ++i)
        gallery.Place(ReadContent("Templates/Views/Destructables/" + OBSTACLES[i] + ".json"),
                      engine::Vector3(2.0f, 0.0f, 4.0f - 1.4f * i));
    for (std::size_t i = 0; i < BUILDINGS.size(); ++i)
        gallery.Place(BuildingVisual(BUILDINGS[i]),
                      engine::Vector3(i % 2 ? 8.5f : 5.0f, 0.0f, 3.5f - 3.0f * static_cast<float>(i / 2)));

    // The default zoom over everything, then close by the trees, the obstacles and the buildings.
    const engine::Vector3 views[] = {
        {2.5f, 0.0f, -1.5f}, {-1.8f, 0.0f, -0.5f}, {2.0f, 0.0f, 0.5f}, {6.8f, 0.0f, -1.5f}};
    const char* suffixes[] = {"", "-trees", "-obstacles", "-buildings"};
    for (int i = 0; i < 4; ++i) {
        canopy::CameraView::Instance()->Focus(centre + views[i], 0.3f);
        if (i == 1) canopy::CameraView::Instance()->TweenZoom(0.0f, 0.3f);
        game.RunFor(1.0f);
        canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
        game.RunFor(0.5f);
        std::string picture = file;
        picture.insert(picture.size() - std::string(".png").size(), suffixes[i]);
        EXPECT_TRUE(game.Save(picture));
    }
}

}  // namespace
