/*
 * Ties a raid node to its place in the scene: it instantiates the node's scenario, pairs the unit
 * views with the node's units and puts up a world icon. TryLinkModel does this in order and
 * registers the view for FindView last, while Unlink takes it all back. In between, raid status
 * changes refresh the lock display, and a scenario reset swaps in a new scenario view while the
 * link stays.
 */
#include "game/views/raids/RaidNodeView.h"

#include <cstdint>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/EventBus.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/enablers/SceneObjectEnabler.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidUnitEntityView.h"

namespace canopy {

RaidNodeView* RaidNodeView::FindView(const RaidNode* node) {
    const auto found = viewDictionary.find(node);
    if (found != viewDictionary.end()) return found->second;
    engine::Log::Warning("Could not find the view of a raid node");
    return nullptr;
}

bool RaidNodeView::TryLinkModel(std::shared_ptr<RaidNode> model) {
    // Unlink comes first because it clears node. The model is held by value, so linking the same
    // node again does not lose it.
    Unlink();
    node = std::move(model);
    if (!node) return false;
    if (!node->Scenario) {
        engine::Log::Warning("Tried loading scenario but it was null");
        return false;
    }
    ShowScenario();
    // When the units do not fit, the node and any shown scenario stay until the next link or
    // destruction, but the view gets no icon, no listeners and no entry for FindView.
    if (!IsCompatibleWithModel()) return false;
    LinkEntitiesToViews();
    if (Raid* raid = node->Raid()) nodeChanges += raid->RaidStatusChanged.Connect(this, &RaidNodeView::OnRaidStatusChanged);
    nodeChanges += node->ScenarioResetSignal.Connect(this, &RaidNodeView::OnScenarioReset);
    ShowWorldIcon();
    viewDictionary[node.get()] = this;
    return true;
}

bool RaidNodeView::IsCompatibleWithModel() const {
    const RaidScenarioView* view = scenarioView.Get();
    if (!view || !node) return false;
    const auto& unitViews = view->RaidEntityViews();
    if (unitViews.size() != node->UnitEntities.size()) return false;
    // Order counts, since LinkEntitiesToViews pairs by index: views of types A and B do not fit
    // units of types B and A, though the numbers match.
    for (std::size_t i = 0; i < unitViews.size(); ++i)
        if (unitViews[i]->RaidUnitEntityType() != node->UnitEntities[i]->RaidEntityType) return false;
    return true;
}

engine::SceneObject* RaidNodeView::WorldIconTarget() const {
    if (engine::SceneObject* target = worldIconTarget.Get()) return target;
    return &GetSceneObject();
}

void RaidNodeView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "fog", fog);
    context.ReferenceObject(fields, "worldIconTarget", worldIconTarget);
    context.ReferenceObject(fields, "scenarioContainer", scenarioContainer);
    scenarios = context.ReadAssetList<RaidScenarioType>(fields, "scenarios", "raid scenario");
    if (scenarios.empty()) context.Error("scenarios", "a raid node view needs at least one scenario");
}

void RaidNodeView::Awake() {
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &RaidNodeView::OnGameInitialized);
}

void RaidNodeView::OnDestroy() {
    gameInitialized.Reset();
    Unlink();
}

void RaidNodeView::OnGameInitialized() { UpdateLocked(); }

void RaidNodeView::OnRaidStatusChanged() { UpdateLocked(); }

void RaidNodeView::OnScenarioReset() {
    if (RaidScenarioView* old = scenarioView.Get()) engine::SceneObject::Destroy(&old->GetSceneObject());
    // Cleared before ShowScenario, which can return early, so that no handle to the old view
    // remains.
    scenarioView = nullptr;
    ShowScenario();
    LinkEntitiesToViews();
    // The new copy has to be told the lock state here, because a reset does not pass through
    // UpdateLocked.
    if (RaidScenarioView* view = scenarioView.Get()) view->SetLocked(node->IsLocked());
}

void RaidNodeView::UpdateLocked() {
    if (!node) return;
    const bool locked = node->IsLocked();
    if (engine::SceneObject* cover = fog.Get()) cover->SetActive(locked);
    if (RaidScenarioView* view = scenarioView.Get()) view->SetLocked(locked);
}

void RaidNodeView::ShowScenario() {
    if (!node || !node->Scenario) return;
    engine::SceneObject* container = scenarioContainer.Get() ? scenarioContainer.Get() : &GetSceneObject();
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(node->Scenario->ViewTemplate, container);
    if (!copy) return;
    copy->localPosition = engine::Vector3(0.0f);
    scenarioView = copy->GetComponent<RaidScenarioView>();
    // Without the view at its root the copy cannot be linked, so it is removed again and the node
    // goes without a scenario view; IsCompatibleWithModel then returns false.
    if (!scenarioView.Get()) {
        engine::Log::Error("Template '" + node->Scenario->ViewTemplate + "' has no RaidScenarioView at its root");
        engine::SceneObject::Destroy(copy);
        return;
    }
    RandomizeScenery(*copy);
}

// The tick count is narrowed to 32 bits for the seed: a count of 4294967301, which is 2^32 + 5,
// becomes 5. Without a raid the seed is 0.
void RaidNodeView::RandomizeScenery(engine::SceneObject& scenario) const {
    const Raid* raid = node ? node->Raid() : nullptr;
    // Seeded by the raid's completion time, so a raid always shows the same scenery.
    const auto seed = static_cast<std::int32_t>(raid ? raid->CompletedDate.Ticks() : 0);
    std::vector<SceneObjectEnabler*> enablers;
    scenario.GetComponentsInChildren(enablers, true);
    for (SceneObjectEnabler* enabler : enablers) enabler->Randomize(seed);
}

void RaidNodeView::LinkEntitiesToViews() {
    RaidScenarioView* view = scenarioView.Get();
    if (!view || !node) return;
    const auto& unitViews = view->RaidEntityViews();
    // Bounded by both lists because OnScenarioReset links without the fit check.
    for (std::size_t i = 0; i < node->UnitEntities.size() && i < unitViews.size(); ++i)
        unitViews[i]->LinkModel(node->UnitEntities[i]);
}

void RaidNodeView::ShowWorldIcon() {
    WorldIconScreen* overlay = WorldIconScreen::Current();
    RaidNodeWorldIcon* icon = overlay ? overlay->CreateRaidNodeIcon(this) : nullptr;
    if (!icon) return;
    worldIcon = icon;
    worldIconClick = icon->ButtonClick.Connect([this](RaidNodeView* const&) { OnWorldIconClicked(); });
}

void RaidNodeView::OnWorldIconClicked() {
    const Raid* raid = node ? node->Raid() : nullptr;
    if (raid && raid->HasFailed())
        EventBus::RaidFailedClickedSignal.Dispatch(this);
    else
        EventBus::RaidNodeClickedSignal.Dispatch(this);
}

void RaidNodeView::Unlink() {
    WorldIconScreen::ReleaseIcon(worldIcon, worldIconClick);
    if (RaidScenarioView* old = scenarioView.Get()) engine::SceneObject::Destroy(&old->GetSceneObject());
    scenarioView = nullptr;
    if (!node) return;
    nodeChanges.Reset();
    const auto found = viewDictionary.find(node.get());
    // Another view may have linked the same node since and taken over its entry, so only an entry
    // that still points here is erased. This must happen before node is cleared, as the node's
    // address is the key.
    if (found != viewDictionary.end() && found->second == this) viewDictionary.erase(found);
    node = nullptr;
}

}  // namespace canopy
