/*
 * Connects an authored raid to its running model. CreateRaid builds a model from the node views,
 * TryLinkModel pairs the two node by node and enters the raid in the shared lookup that FindView
 * reads, and Unregister takes it out again. Once a raid is held, each update compares its state
 * with the icon handle to create or release the world icon. Awake must have filled the node list
 * before a raid is created or linked.
 */
#include "game/views/raids/RaidView.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/raids/Raid.h"
#include "game/core/EventBus.h"
#include "game/raids/RaidType.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/world/World.h"

namespace canopy {
namespace {

ProgressionKey KeyField(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context) {
    std::string key;
    context.ReadGuid(fields, field, key);
    return ProgressionKey(key);
}

}  // namespace

RaidView* RaidView::FindView(const canopy::Raid* raid, bool warnIfMissing) {
    // A null raid is never registered, so it simply misses and the warning names it as null.
    const auto found = viewDictionary.find(raid);
    if (found != viewDictionary.end()) return found->second;
    if (warnIfMissing) engine::Log::Warning("Could not find the view of raid '" + (raid ? raid->ViewGuid : std::string("null")) + "'");
    return nullptr;
}

std::shared_ptr<canopy::Raid> RaidView::CreateRaid() const {
    std::vector<std::vector<const RaidScenarioType*>> scenarios;
    // Lists go in by node view order, the same order in which TryLinkModel pairs views with nodes.
    for (const RaidNodeView* node : nodes) scenarios.push_back(node->Scenarios());
    return std::make_shared<canopy::Raid>(guid, scenarios, raidTypes);
}

bool RaidView::Fits(const canopy::Raid& model) const { return model.Nodes().size() == nodes.size(); }

bool RaidView::TryLinkModel(std::shared_ptr<canopy::Raid> model) {
    // Must come before the new raid is stored, because Unregister finds the old entry by the raid
    // still held.
    Unregister();
    raid = std::move(model);
    if (!raid) return false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& raidNodes = raid->Nodes();
        // With three node views, a raid of two nodes fails at i = 2. The raid stays held after a
        // failure, but FindView won't find it.
        if (i >= raidNodes.size() || !nodes[i]->TryLinkModel(raidNodes[i])) return false;
    }
    viewDictionary[raid.get()] = this;
    return true;
}

engine::SceneObject* RaidView::WorldIconTarget() const {
    if (engine::SceneObject* target = worldIconTarget.Get()) return target;
    return &GetSceneObject();
}

bool RaidView::IsUnlocked() const {
    // An empty key answers without a world; otherwise the world must exist before its instance is
    // asked.
    return unlockKey.IsEmpty() || (World::Exists() && World::Instance()->Progression.HasKey(unlockKey));
}

void RaidView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "guid", guid);
    if (guid.empty()) context.Error("guid", "a raid view needs its guid");
    raidTypes = context.ReadAssetList<RaidType>(fields, "raidTypes", "raid type");
    if (raidTypes.empty()) context.Error("raidTypes", "a raid view needs at least one raid type");
    context.ReferenceObject(fields, "worldIconTarget", worldIconTarget);
    unlockKey = KeyField(fields, "unlockKey", context);
    setKeyOnCompletion = KeyField(fields, "setKeyOnCompletion", context);
}

void RaidView::Awake() {
    GetSceneObject().GetComponentsInChildren(nodes);
    // By sibling index under each node's own parent; equal indices keep the
    // hierarchy order.
    std::stable_sort(nodes.begin(), nodes.end(), [](const RaidNodeView* a, const RaidNodeView* b) {
        // Siblings 0 and 1 under parent A, followed by sibling 0 under parent B, end up as A0, B0,
        // A1.
        return a->GetSceneObject().SiblingIndex() < b->GetSceneObject().SiblingIndex();
    });
}

void RaidView::OnDestroy() {
    WorldIconScreen::ReleaseIcon(worldIcon, worldIconClick);
    Unregister();
}

void RaidView::UpdateWorldIcon() {
    if (!raid) return;
    if (!raid->IsStarted() && !worldIcon.Get() && IsUnlocked()) {
        WorldIconScreen* overlay = WorldIconScreen::Current();
        RaidWorldIcon* icon = overlay ? overlay->CreateRaidIcon(this) : nullptr;
        // The handle stays empty without an overlay or an icon, so the next update tries again.
        if (!icon) return;
        worldIcon = icon;
        worldIconClick = icon->ButtonClick.Connect([this](RaidView* const&) { OnWorldIconClicked(); });
    } else if (raid->IsStarted() && worldIcon.Get()) {
        WorldIconScreen::ReleaseIcon(worldIcon, worldIconClick);
    }
}

void RaidView::OnWorldIconClicked() { EventBus::RaidClickedSignal.Dispatch(this); }

void RaidView::Unregister() {
    if (!raid) return;
    const auto found = viewDictionary.find(raid.get());
    // Another view may have registered the same raid since; its entry must survive, so only an
    // entry pointing here is erased.
    if (found != viewDictionary.end() && found->second == this) viewDictionary.erase(found);
}

}  // namespace canopy
