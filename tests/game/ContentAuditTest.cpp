// The content check itself: a small content folder that can be played has
// no fault, and each planted fault fails the check with a line naming it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/LocalizationTerms.h"
#include "support/ContentAudit.h"
#include "support/TestRuntime.h"

namespace {

using nlohmann::json;
using Files = std::map<std::string, json>;

// Guids that more than one place names get a constant, since assets refer to each other by guid;
// those nothing refers to are written where they stand.
constexpr const char* WOOD = "eeeeeeee-0000-4000-8000-000000000001";
constexpr const char* PLANKS = "eeeeeeee-0000-4000-8000-000000000002";
constexpr const char* STONE = "eeeeeeee-0000-4000-8000-000000000003";
constexpr const char* CLEAR_LOG = "eeeeeeee-0000-4000-8000-000000000004";
constexpr const char* GATE = "eeeeeeee-0000-4000-8000-000000000005";
constexpr const char* COLLECT_WOOD = "eeeeeeee-0000-4000-8000-000000000006";
constexpr const char* SETTINGS = "eeeeeeee-0000-4000-8000-000000000007";

// The recipe is a list of {itemType, amount} records, empty for a thing that is not made from
// others.
json Item(const char* guid, int level = 0, json recipe = json::array()) {
    return {{"$type", "ItemType"}, {"guid", guid}, {"RequiredLevel", level}, {"ChildItems", recipe},
            {"BaseHardCurrencyValue", 1}};
}

// Stone has no source in the playable content, so it is taken out of the daily quest, which could
// otherwise ask for something that cannot be had.
json StoneNobodyAsksFor() {
    json stone = Item(STONE);
    stone["IncludeInDailyQuest"] = false;
    return stone;
}

// Asks for 2 of one item and pays 1 wood. The extra braces around the requirement matter: nlohmann
// reads a braced list of string-first pairs as an object, and one more pair of braces makes it an
// array of one.
json Quest(const char* guid, int level, const char* item, json dependencies = json::array()) {
    return {{"$type", "QuestType"},
            {"guid", guid},
            {"requiredLevel", level},
            {"dependencies", dependencies},
            {"Reward", {{"itemType", WOOD}, {"amount", 1}}},
            {"requirements", {{{"$type", "ItemQuestRequirement"}, {"ItemType", item}, {"AmountNeeded", 2}}}}};
}

// Wood from clearing logs, planks from the workshop at level 3, and a quest
// for each in that order.
Files PlayableContent() {
    json english = json::object();
    // Covers the terms the game code names, so a term missing in a test is one that was planted.
    for (const std::string& term : canopy::LocalizationTerms::UsedByCode()) english[term] = "text";
    // The keys are paths below the content folder without .json, which FaultsOf adds. The levels
    // fit together: logs pay 2 wood without a requirement, the workshop turns 2 wood into planks
    // at level 3, and the quest for planks comes at level 3 after the one for wood. The planted
    // faults each upset a part of this.
    return {
        {"Resources/ProgressionKeys", {{"$type", "ProgressionKeys"},
                                       {"guid", "eeeeeeee-0000-4000-8000-0000000000a0"},
                                       {"Keys", {{{"Guid", GATE}, {"Label", "GateOpen"}}}}}},
        {"Resources/Items/Wood", Item(WOOD)},
        {"Resources/Items/Planks", Item(PLANKS, 3, {{{"itemType", WOOD}, {"amount", 2}}})},
        // Nothing pays stone yet; the planted faults ask for it.
        {"Resources/Items/Stone", StoneNobodyAsksFor()},
        {"Resources/Jobs/ClearLog",
         {{"$type", "DestructableJobType"},
          {"guid", CLEAR_LOG},
          {"duration", 5},
          {"rewards", {{"items", {{{"itemType", WOOD}, {"amount", 2}}}}, {"experience", 5}}}}},
        {"Resources/Entities/Converters/Workshop",
         {{"$type", "ResourceConverterEntityType"}, {"guid", "eeeeeeee-0000-4000-8000-0000000000a1"}, {"PossibleItems", {PLANKS}}}},
        {"Resources/Quests/Q1_CollectWood", Quest(COLLECT_WOOD, 1, WOOD)},
        {"Resources/Quests/Q2_MakePlanks", Quest("eeeeeeee-0000-4000-8000-0000000000a2", 3, PLANKS, {COLLECT_WOOD})},
        {"Texts/Languages", json::array({{{"name", "English"}, {"code", "en"}, {"enabled", true}}})},
        {"Texts/English", english},
    };
}

// Writes the files to a folder of its own and audits them there, so nothing planted by one case
// reaches the next. The folder has to live until Faults() has run, hence the named variable.
std::vector<std::string> FaultsOf(const Files& files) {
    testing_support::TempFolder folder;
    for (const auto& [path, data] : files) folder.Write(path + ".json", data);
    return testing_support::ContentAudit(folder.Path()).Faults();
}

TEST(ContentAuditTest, ContentThatCanBePlayedHasNoFault) {
    // Compared as text, so a failure prints the faults found.
    EXPECT_EQ(testing_support::ContentAudit::Lines(FaultsOf(PlayableContent())), "");
}

TEST(ContentAuditTest, EachPlantedFaultFailsTheCheckNamingWhatIsWrong) {
    // fault names the case in a failure, plant changes a fresh copy of the playable content, and
    // expected is a piece of the text the audit must give.
    struct Case {
        const char* fault;
        std::function<void(Files&)> plant;
        std::string expected;
    };
    // An orderer names its settings by guid, so it is planted together with a settings file that
    // lists the items its orders ask for.
    const json orderer = {{"$type", "OrdererEntityType"},
                          {"guid", "eeeeeeee-0000-4000-8000-0000000000a3"},
                          {"DefaultSlotsAmount", 1},
                          {"OrdererSettings", SETTINGS}};
    const auto settings = [](std::vector<const char*> items) {
        return json{{"$type", "OrdererSettingsType"}, {"guid", SETTINGS}, {"AvailableItems", items}};
    };
    const std::vector<Case> cases = {
        {"a required key set by nothing",
         [](Files& f) { f["Resources/Quests/Q2_MakePlanks"]["requiredProgressionKeys"] = {GATE}; },
         "progression key GateOpen (" + std::string(GATE) + ") is required by Quests/Q2_MakePlanks but set by nothing"},
        {"a scene's key set by nothing",
         [](Files& f) {
             // The key sits in a component's field, and the fault names the scene, object,
             // component and field.
             f["Scenes/Area1"] = {{"objects",
                                   {{{"name", "Grove"}, {"components", {{{"$type", "RaidView"}, {"unlockKey", {{"guid", GATE}}}}}}}}}};
         },
         "is required by Scenes/Area1: Grove RaidView.unlockKey but set by nothing"},
        {"a key set only by a job that can never be done",
         [](Files& f) {
             // The gate now has a setter, but clearing a log needs stone, which nothing pays, so
             // neither the job nor the key can come about.
             f["Resources/Quests/Q2_MakePlanks"]["requiredProgressionKeys"] = {GATE};
             f["Resources/Jobs/ClearLog"]["progressionKeyOnCompletion"] = GATE;
             f["Resources/Jobs/ClearLog"]["requirements"] = {{{"itemType", STONE}, {"amount", 1}}};
         },
         "but set only by Jobs/ClearLog, which never happens"},
        {"an item asked for before it can be had",
         [](Files& f) { f["Resources/Quests/Q1_CollectWood"] = Quest(COLLECT_WOOD, 1, PLANKS); },
         "Quests/Q1_CollectWood asks for Items/Planks at level 1, but it can be had from level 3"},
        {"an item a job of a quest needs before it can be had",
         [](Files& f) {
             // Clearing a log now needs planks, and planks need wood. Chop pays wood instead, so
             // planks can still be had at level 3 and the fault is the level, not a circle in
             // which neither can be had.
             f["Resources/Jobs/ClearLog"]["requirements"] = {{{"itemType", PLANKS}, {"amount", 1}}};
             f["Resources/Jobs/Chop"] = {{"$type", "DestructableJobType"},
                                         {"guid", "eeeeeeee-0000-4000-8000-0000000000a4"},
                                         {"rewards", {{"items", {{{"itemType", WOOD}, {"amount", 2}}}}}}};
             // The quest names the job, not the item, so the audit has to go through the job's
             // needs to find the planks.
             f["Resources/Quests/Q1_CollectWood"]["requirements"] = {
                 {{"$type", "CompleteJobQuestRequirement"}, {"JobType", CLEAR_LOG}, {"AmountNeeded", 1}}};
         },
         "Quests/Q1_CollectWood asks for Items/Planks (for Jobs/ClearLog) at level 1, but it can be had from level 3"},
        {"an order item that cannot be had",
         [&](Files& f) {
             f["Resources/Orders/HutSettings"] = settings({WOOD, STONE});
             f["Resources/Entities/Orderers/Hut"] = orderer;
         },
         "orders of Entities/Orderers/Hut ask for Items/Stone at level 1, but it can be had never"},
        {"orders the daily quest asks for before they start",
         [&](Files& f) {
             // Stone can now be had, but from level 6, so the hut's orders start there while the
             // daily quest asks for orders at level 4.
             f["Resources/Items/Stone"] = Item(STONE, 6);
             f["Resources/Jobs/ClearLog"]["rewards"]["items"].push_back({{"itemType", STONE}, {"amount", 1}});
             f["Resources/Orders/HutSettings"] = settings({STONE});
             f["Resources/Entities/Orderers/Hut"] = orderer;
         },
         "the daily quest asks for orders of Entities/Orderers/Hut at level 4, but its orders start from level 6"},
        {"a recipe input that cannot be had",
         [](Files& f) { f["Resources/Items/Planks"] = Item(PLANKS, 3, {{{"itemType", STONE}, {"amount", 1}}}); },
         "Entities/Converters/Workshop makes Items/Planks at level 3 from Items/Stone, which can be had never"},
        {"a missing term",
         [](Files& f) { f["Resources/Quests/Q1_CollectWood"]["Title"] = "Quests/CollectWood/Title"; },
         "Texts/English.json lacks Quests/CollectWood/Title (Resources/Quests/Q1_CollectWood)"},
        {"a field of the wrong kind",
         [](Files& f) { f["Resources/Quests/Q1_CollectWood"]["requiredLevel"] = "three"; },
         "Quests/Q1_CollectWood.json: field 'requiredLevel'"},
    };
    for (const Case& c : cases) {
        Files files = PlayableContent();
        c.plant(files);
        // The expected text is searched for, not compared, since one planted fault can bring
        // further lines. EXPECT lets the remaining cases run after a failure.
        const std::string faults = testing_support::ContentAudit::Lines(FaultsOf(files));
        EXPECT_NE(faults.find(c.expected), std::string::npos) << c.fault << ": expected\n  " << c.expected
                                                              << "\namong" << faults;
    }
}

}  // namespace
