/*
 * Builds the assets raid tests run against and hands out raids in two ways. MakeRaid assembles the
 * model directly and puts it in the world, while AddRaidScene loads a scene whose views name the
 * scenarios a node may get. The constructor registers the character, job, unit, scenario and raid
 * types and then makes the world, so a test can look types up by guid at once. A scenario's
 * opponents are not listed in its asset: they come from the unit views of its template, which
 * Scenario writes next to it.
 */
#pragma once
// Raid content for tests: a vine opponent cleared by Maraja's job, scenario
// templates of two, one and no vines, and raid views placed in a scene.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/views/raids/RaidView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace raid_testing {

namespace guids {
inline constexpr const char* MARAJA = "dddddddd-0000-4000-8000-000000000001";
inline constexpr const char* CUT_VINE = "dddddddd-0000-4000-8000-000000000002";
inline constexpr const char* VINE = "dddddddd-0000-4000-8000-000000000003";
inline constexpr const char* THORN = "dddddddd-0000-4000-8000-000000000004";
inline constexpr const char* TWO_VINES = "dddddddd-0000-4000-8000-000000000005";
inline constexpr const char* ONE_VINE = "dddddddd-0000-4000-8000-000000000006";
inline constexpr const char* NO_VINES = "dddddddd-0000-4000-8000-000000000007";
inline constexpr const char* GROVE = "dddddddd-0000-4000-8000-000000000008";
inline constexpr const char* THORNS = "dddddddd-0000-4000-8000-000000000009";
inline constexpr const char* RAID_VIEW = "raid-view";
}  // namespace guids

struct RaidFixture : testing_support::WorldFixture {
    RaidFixture() {
        using nlohmann::json;
        AddResource("Characters/Maraja", {{"$type", "CharacterType"}, {"guid", guids::MARAJA}, {"Title", "Maraja"}});
        // The duration of 60 is what tests count against: a tick of 25 leaves 35. It is longer
        // than the OneVine limit of 50, so a test that finishes the job there has to raise the
        // node's time first.
        AddResource("Jobs/CutVine", {{"$type", "JobType"}, {"guid", guids::CUT_VINE}, {"duration", 60},
                                     {"character", guids::MARAJA}});
        AddResource("Entities/RaidUnits/Vine", {{"$type", "RaidUnitEntityType"}, {"guid", guids::VINE},
                                                {"ClearJobType", guids::CUT_VINE}});
        // This type appears just in the inactive spare views, so a unit of it in a raid would show
        // that inactive views were counted.
        AddResource("Entities/RaidUnits/Thorn", {{"$type", "RaidUnitEntityType"}, {"guid", guids::THORN},
                                                 {"ClearJobType", guids::CUT_VINE}});
        // The same guid twice gives two opponents of one type. The limits 100, 50 and 30 differ so
        // that a node's time tells which scenario it got.
        Scenario("TwoVines", guids::TWO_VINES, 100, {guids::VINE, guids::VINE});
        Scenario("OneVine", guids::ONE_VINE, 50, {guids::VINE});
        Scenario("NoVines", guids::NO_VINES, 30, {});
        // MakeRaid uses Grove alone, which makes the raid's type predictable; the scene's raid
        // view lists both types.
        AddResource("Raids/Grove", {{"$type", "RaidType"}, {"guid", guids::GROVE}});
        AddResource("Raids/Thorns", {{"$type", "RaidType"}, {"guid", guids::THORNS}});
        MakeWorld(2, 2);
    }

    // A scenario asset and its template: one unit view per unit type, with
    // an inactive extra view that the scenario does not count.
    void Scenario(const std::string& name, const char* guid, int timeLimit, const std::vector<const char*>& units) {
        using nlohmann::json;
        json children = json::array();
        // Each unit view hides its own Body child until the unlock. The path starts at the unit,
        // as in "Unit0/Body", so the index in the name and in the path must stay the same.
        for (std::size_t i = 0; i < units.size(); ++i)
            children.push_back({{"name", "Unit" + std::to_string(i)},
                                {"components", {{{"$type", "RaidUnitEntityView"}, {"raidUnitEntityType", units[i]},
                                                 {"disableSceneObjectOnBeaten", true},
                                                 {"hiddenUntilUnlocked", {"Unit" + std::to_string(i) + "/Body"}}}}},
                                {"children", {{{"name", "Body"}}}}});
        // Added after the units and for an empty list too, so that NoVines still has a unit view
        // in its template but no active one.
        children.push_back({{"name", "Spare"}, {"active", false},
                            {"components", {{{"$type", "RaidUnitEntityView"}, {"raidUnitEntityType", guids::THORN}}}}});
        // The asset below refers to this file without the "Templates/" prefix and the ".json"
        // ending, so both strings have to change together.
        content_.Write("Templates/Views/Raids/" + name + ".json",
                       {{"name", name}, {"components", {{{"$type", "RaidScenarioView"}, {"Header", name}}}}, {"children", children}});
        AddResource("Raids/Scenarios/" + name, {{"$type", "RaidScenarioType"}, {"guid", guid},
                                                {"ViewTemplate", "Views/Raids/" + name}, {"TimeLimit", timeLimit}});
    }

    // Tests compare the returned pointers for identity, for instance with the type a loaded raid
    // refers to.
    template <class T> const T* Get(const char* guid) { return Find<T>(guid); }

    // An unstarted raid of the world with one node per scenario.
    std::shared_ptr<canopy::Raid> MakeRaid(const std::vector<const char*>& nodeScenarios,
                                           const std::string& viewGuid = guids::RAID_VIEW) {
        std::vector<std::vector<const canopy::RaidScenarioType*>> scenarios;
        // Each node gets a list of exactly one scenario, which leaves nothing to chance when the
        // raid picks one.
        for (const char* guid : nodeScenarios) scenarios.push_back({Get<canopy::RaidScenarioType>(guid)});
        auto raid = std::make_shared<canopy::Raid>(viewGuid, scenarios,
                                                   std::vector<const canopy::RaidType*>{Get<canopy::RaidType>(guids::GROVE)});
        // The world shares ownership of the raid. Being in this list is what lets World::Tick,
        // World::Entities and the save reach it.
        world->Raids.push_back(raid);
        return raid;
    }

    // A scene "Raid" with a raid view whose node views list the scenarios
    // given per node; loaded before the call returns.
    // viewFields are added to the raid view's (its keys, say); without an
    // "unlockKey" the raid is open.
    void AddRaidScene(const std::vector<std::vector<const char*>>& nodes, const std::string& viewGuid = guids::RAID_VIEW,
                      const nlohmann::json& viewFields = nlohmann::json::object()) {
        using nlohmann::json;
        json children = json::array();
        // For node 0 the paths read "Raid/Node0/Fog" and "Raid/Node0/Container". They start at the
        // root object "Raid", so they depend on the scene, the node and the child names used here.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const std::string name = "Node" + std::to_string(i);
            json scenarios = json::array();
            for (const char* guid : nodes[i]) scenarios.push_back(guid);
            children.push_back({{"name", name},
                                {"components", {{{"$type", "RaidNodeView"}, {"scenarios", scenarios},
                                                 {"fog", "Raid/" + name + "/Fog"},
                                                 {"scenarioContainer", "Raid/" + name + "/Container"}}}},
                                {"children", {{{"name", "Fog"}}, {{"name", "Container"}}}}});
        }
        json view = {{"$type", "RaidView"},
                     {"guid", viewGuid},
                     {"raidTypes", {guids::GROVE, guids::THORNS}},
                     {"unlockKey", {{"guid", ""}}}};
        // The update replaces whole top-level members, so a caller's "unlockKey" object takes the
        // place of the default one. It has to run before the view is copied into the scene.
        view.update(viewFields);
        AddScene("Raid", {{{"name", "Raid"}, {"components", {view}}, {"children", children}}});
        // The load is asynchronous; the single frame after it lets the scene come up, so that View
        // can find the raid view.
        runtime->Scenes().LoadSceneAsync("Raid");
        Frames(1);
    }

    canopy::RaidView* View() const { return runtime->FindObjectOfType<canopy::RaidView>(); }

    // Needed where a test looks at the character's side of a job. Clear jobs can be started and
    // ticked without any character in the world.
    std::shared_ptr<canopy::Character> AddMaraja() {
        auto maraja = std::make_shared<canopy::Character>(Get<canopy::CharacterType>(guids::MARAJA));
        world->AddCharacter(maraja);
        return maraja;
    }

    // Starts the unit's clear job, as the job-start flow would.
    void StartClearJob(canopy::RaidUnitEntity& unit) {
        // The unit must still be unbeaten, because a beaten one offers a null job type. The
        // duration and the character come from that type.
        unit.AssignJob(std::make_shared<canopy::Job>(unit.AvailableJob()));
    }
};

}  // namespace raid_testing
