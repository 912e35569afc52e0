#pragma once
// A small world with the game's state machine: a job type to offer, an
// entity offering it with a view, and the buy-missing popup, for the tests
// of the interaction states and their shared flows.

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ItemType.h"
#include "game/services/Analytics.h"
#include "game/states/GameFSM.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/views/DestructableView.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/RecordingAnalyticsService.h"
#include "support/WorldFixture.h"

namespace states_test {

// A node of a test panel's template: a RectTransform before its components.
inline nlohmann::json Node(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                           nlohmann::json children = nlohmann::json::array()) {
    components.insert(components.begin(), nlohmann::json{{"$type", "RectTransform"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

inline nlohmann::json Button(const std::string& name, nlohmann::json children = nlohmann::json::array()) {
    return Node(name, {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}, std::move(children));
}
inline nlohmann::json TextNode(const std::string& name) { return Node(name, {{{"$type", "Text"}}}); }

// An entity of the area that offers one job type while it has none running.
class OfferingEntity : public canopy::GridEntity {
public:
    const canopy::JobType* offered = nullptr;
    const canopy::JobType* AvailableJob() const override { return offered; }
};

struct StatesFixture : testing_support::WorldFixture {
    StatesFixture() {
        MakeWorld(2, 2);
        analytics = std::make_shared<testing_support::RecordingAnalyticsService>();
        canopy::Analytics::SetService(analytics);
        engine::Scene& scene = runtime->Scenes().CreateScene("Game");
        fsm = engine::SceneObject::CreateIn(scene, "GameFSM")->AddComponent<canopy::GameFSM>();
        popup = engine::SceneObject::CreateIn(scene, "BuyWithHardCurrencyScreen")->AddComponent<canopy::BuyWithHardCurrencyScreen>();
        Frames(1);
    }

    // A job type of the duration costing the wood and paying the stone.
    const canopy::JobType* Job(const std::string& name, int wood, int stone, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json content = {{"$type", "JobType"},
                                  {"guid", "dddddddd-0000-4000-8000-" + std::to_string(100000000000 + ++jobs)},
                                  {"duration", 10},
                                  {"Source", "Clear"},
                                  {"rewards", {{"items", {{{"itemType", STONE}, {"amount", stone}}}}}}};
        if (wood > 0) content["requirements"] = {{{"itemType", WOOD}, {"amount", wood}}};
        content.update(extra);
        return Asset<canopy::JobType>("Jobs/" + name, content);
    }

    // An entity offering the job, shown by a view in the world scene.
    canopy::DestructableView* Offer(const canopy::JobType* job) {
        if (entity) forest->RemoveEntity(entity.get());
        entity = std::make_shared<OfferingEntity>();
        entity->offered = job;
        Place(entity);
        engine::Scene& scene = runtime->Scenes().CreateScene("World" + std::to_string(++views));
        auto* view = engine::SceneObject::CreateIn(scene, "Rock")->AddComponent<canopy::DestructableView>();
        view->LinkModel(entity);
        return view;
    }

    // The canvas "UI" of the game scene, for the panels under test.
    engine::SceneObject* MakeCanvas() {
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "UI");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        return canvas;
    }
    // The screen T of a template tree, made under the canvas.
    template <class T> T* Screen(const std::string& path, const nlohmann::json& tree, engine::SceneObject* canvas) {
        runtime->Templates().Add(path, tree);
        engine::SceneObject* object = runtime->Templates().Instantiate(path, canvas);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The buy-missing popup with close, background and buy buttons, in place
    // of the fixture's bare one.
    void MakePopupWithButtons(engine::SceneObject* canvas) {
        engine::SceneObject::Destroy(&popup->GetSceneObject());
        Frames(1);
        popup = Screen<canopy::BuyWithHardCurrencyScreen>(
            "Tests/Buy",
            Node("Buy", {{{"$type", "BuyWithHardCurrencyScreen"}}},
                 {Button("Background"), Button("CloseButton"),
                  Node("Panel", nlohmann::json::array(), {Button("BuyButton", {TextNode("Price")})})}),
            canvas);
    }
    // A shop without packs, for the ways into it.
    canopy::ShopScreen* MakeShop(engine::SceneObject* canvas) {
        return Screen<canopy::ShopScreen>("Tests/Shop", Node("Shop", {{{"$type", "ShopScreen"}}}, {Button("Background"), Button("CloseButton")}),
                                          canvas);
    }
    // The screen T of a template tree named after T's node, made under the
    // canvas and given a frame to wake.
    template <class T> T* MakeScreen(engine::SceneObject* canvas, const nlohmann::json& tree) {
        T* made = Screen<T>("Tests/" + tree["name"].get<std::string>(), tree, canvas);
        Frames(1);
        return made;
    }
    // A click raised at once on the animated button at the path below root.
    void Click(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* object = root->FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<canopy::AnimatedButton>()->OnClick.Dispatch();
        Frames(1);
    }
    // A finger's press on an animated button, and the frames its press
    // animation takes.
    void Press(engine::SceneObject* object) {
        auto* mediator = object->GetComponent<canopy::AnimatedButtonMediator>();
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
        Frames(40);
    }
    // The floating labels, one text per label.
    canopy::LabelScreen* MakeLabels(engine::SceneObject* canvas) {
        return Screen<canopy::LabelScreen>(
            "Tests/Labels",
            Node("Labels", {{{"$type", "LabelScreen"}}},
                 {Node("Label", {{{"$type", "LabelScreenItem"}}}, {Node("Text", {{{"$type", "Text"}}})})}),
            canvas);
    }

    const canopy::ItemType* Item(const char* guid) { return Find<canopy::ItemType>(guid); }
    int Held(const char* guid) { return world->Inventory.GetAmount(Item(guid)); }
    bool Recorded(const std::string& event) const {
        for (const std::string& seen : analytics->events)
            if (seen.rfind(event, 0) == 0) return true;
        return false;
    }

    std::shared_ptr<testing_support::RecordingAnalyticsService> analytics;
    canopy::GameFSM* fsm = nullptr;
    canopy::BuyWithHardCurrencyScreen* popup = nullptr;
    std::shared_ptr<OfferingEntity> entity;
    int jobs = 0;
    int views = 0;
};

}  // namespace states_test
