/*
 * Loads a scenario's data and works out its opponents from the JSON of its view template. Read
 * fills the plain fields; UnitTypes later fetches the template by name, lets CollectUnitTypes walk
 * its tree, and keeps the result for the calls after that.
 */
#include "game/raids/RaidScenarioType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/raids/RaidUnitEntityType.h"

namespace canopy {
namespace {

constexpr const char* UNIT_VIEW_TYPE = "RaidUnitEntityView";

// Depth first, as the scene walks a hierarchy; inactive objects hide their
// whole subtree, as they do from a search for active components.
void CollectUnitTypes(const nlohmann::json& node, const std::string& templatePath,
                      std::vector<const RaidUnitEntityType*>& out) {
    // An object without an "active" entry counts as active.
    if (!node.is_object() || !node.value("active", true)) return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const auto& component : *components) {
            if (!component.is_object() || component.value("$type", std::string()) != UNIT_VIEW_TYPE) continue;
            const std::string guid = component.value("raidUnitEntityType", std::string());
            const auto* type = engine::Runtime::Current().Assets().FindByGuid<RaidUnitEntityType>(guid);
            if (!type) {
                engine::Log::Error("Templates/" + templatePath + ": a raid unit view names no raid unit type ('" +
                                   guid + "')");
                // Skipping here keeps null out of the list, so it can be shorter than the number
                // of unit views.
                continue;
            }
            // Two views naming the same type add it twice, as each stands for an opponent of its
            // own.
            out.push_back(type);
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectUnitTypes(child, templatePath, out);
}

}  // namespace

const std::vector<const RaidUnitEntityType*>& RaidScenarioType::UnitTypes() const {
    if (unitTypesRead) return unitTypes;
    // Set before the lookup, so a missing template is searched for once and the empty list then
    // stands.
    unitTypesRead = true;
    const auto content = engine::Runtime::Current().Templates().Find(ViewTemplate);
    if (content) CollectUnitTypes(*content, ViewTemplate, unitTypes);
    return unitTypes;
}

void RaidScenarioType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    ViewTemplate = reader.Value(data, "ViewTemplate", "");
    TimeLimit = reader.Value(data, "TimeLimit", DEFAULT_TIME_LIMIT);
    ItemReward::ReadList(data, "Rewards", reader, Rewards);
    // Set after the list is read, so it replaces whatever source the entries came with.
    for (ItemReward& reward : Rewards) reward.Source = ItemSource::Raid;
}

}  // namespace canopy
