#pragma once
// One node of a raid view: the scenarios its node picks from, the fog shown
// while the node is locked, and the live view of the node's current
// scenario under its container. Every view keeps a lookup from node to view.
// A linked node has its icon on the world icon overlay; a tap on it raises
// EventBus::RaidFailedClickedSignal when the raid has failed, otherwise
// EventBus::RaidNodeClickedSignal.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class RaidNode;
class RaidNodeWorldIcon;
class RaidScenarioType;
class RaidScenarioView;

class RaidNodeView : public engine::Component {
public:
    // The view linked to the node; logs a warning and gives none without one.
    static RaidNodeView* FindView(const RaidNode* node);

    // Shows the node's scenario and links its unit views to the node's
    // units; false when the node has no scenario or the scenario's view does
    // not fit the node's units. Linking again first gives back what an
    // earlier link made.
    bool TryLinkModel(std::shared_ptr<RaidNode> node);
    // The scenario view has one unit view per unit, each of the unit's type.
    bool IsCompatibleWithModel() const;

    const std::vector<const RaidScenarioType*>& Scenarios() const { return scenarios; }
    RaidNode* Node() const { return node.get(); }
    RaidScenarioView* ScenarioView() const { return scenarioView.Get(); }
    engine::SceneObject* WorldIconTarget() const;
    RaidNodeWorldIcon* WorldIcon() const { return worldIcon.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameInitialized();
    void OnRaidStatusChanged();
    void OnScenarioReset();
    void UpdateLocked();
    // A new instance of the node scenario's template under the container.
    void ShowScenario();
    // Every seeded scenery choice of the scenario view.
    void RandomizeScenery(engine::SceneObject& scenario) const;
    void LinkEntitiesToViews();
    void ShowWorldIcon();
    void OnWorldIconClicked();
    void Unlink();

    engine::Handle<engine::SceneObject> fog;
    std::vector<const RaidScenarioType*> scenarios;
    engine::Handle<engine::SceneObject> worldIconTarget;
    engine::Handle<engine::SceneObject> scenarioContainer;
    std::shared_ptr<RaidNode> node;
    engine::Handle<RaidScenarioView> scenarioView;
    engine::Handle<RaidNodeWorldIcon> worldIcon;
    engine::ScopedConnection worldIconClick;
    engine::ScopedConnection gameInitialized;
    // The node's and its raid's changes, while linked.
    engine::ConnectionGroup nodeChanges;

    static inline std::map<const RaidNode*, RaidNodeView*> viewDictionary;
};

}  // namespace canopy
