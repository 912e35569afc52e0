/*
 * Loads the game's whole content and lists, as lines of text, what a player could not reach or
 * read. The constructor gathers the material: assets, raw JSON files, language tables, and the
 * levels at which items, keys and quests come within reach. The fault methods then only compare
 * these: a thing must not be asked for at a level below the one where it can be had, and a text
 * must exist in the listed languages. ScanCode adds the texts named in source files, so it has to
 * run before the faults are asked for.
 */
#include "support/ContentAudit.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameTypes.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/QuestType.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/services/LocalizationTerms.h"
#include "game/world/IFactable.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntityType.h"
#include "support/GameTestRuntime.h"

namespace testing_support {

using namespace canopy;

namespace {

const std::string ALERT_PREFIX = "UI/Screen/Alert/";

// Completes the phrase "it can be had ...". NEVER is a level above the real ones, so it must not
// be printed as a number.
std::string LevelText(int level) {
    return level >= ContentLevels::NEVER ? std::string("never") : "from level " + std::to_string(level);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Parsing without exceptions returns a discarded value on bad input. A file that cannot be opened
// reads as empty and ends the same way, so callers cannot tell the two apart.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded()) return std::nullopt;
    return data;
}

}  // namespace

// A string literal in the code counts as a text term only if it starts with one of these; ScanCode
// passes over the rest.
const std::vector<std::string> ContentAudit::CODE_TERM_PREFIXES = {"UI/", "ResourceFinder/", "Notifications/",
                                                                   "Quests/Description/"};

// The order matters: the types are registered before the database loads assets through them, the
// files are read before the levels are built on them, and the levels are settled before terms are
// gathered from their assets.
ContentAudit::ContentAudit(const std::filesystem::path& contentRoot) {
    ResetGameGlobals();
    engine::RuntimeOptions options;
    options.contentRoot = contentRoot;
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    RegisterGameTypes(*runtime);
    database = std::make_unique<engine::AssetDatabase>(contentRoot / "Resources", runtime->AssetTypes());
    const std::vector<const engine::Asset*> assets = database->LoadEverything();
    // Load failures are taken from the log, and only entries of level Error count as faults.
    for (const auto& entry : sink.Entries())
        if (entry.level == engine::LogLevel::Error) loadErrors.push_back(entry.message);
    ReadFiles(contentRoot);
    ReadTables(contentRoot / "Texts");
    levels = std::make_unique<ContentLevels>(assets, files);
    levels->Settle();
    GatherTerms();
}

// Takes things down in the reverse order of their making, since the database was built on the
// runtime's asset types. The globals are reset last, once nothing of this audit is left to use
// them.
ContentAudit::~ContentAudit() {
    levels.reset();
    database.reset();
    runtime.reset();
    ResetGameGlobals();
}

void ContentAudit::ReadFiles(const std::filesystem::path& root) {
    for (const char* folder : {"Resources", "Scenes", "Templates"}) {
        if (!std::filesystem::exists(root / folder)) continue;
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ".json") paths.push_back(entry.path());
        // A directory is walked in no fixed order; sorting makes the reports come out the same on
        // each machine.
        std::sort(paths.begin(), paths.end());
        for (const auto& path : paths) {
            const std::string name = std::filesystem::relative(path, root).replace_extension().generic_string();
            if (auto data = ReadJson(path)) files.push_back({name, std::move(*data)});
            else loadErrors.push_back(name + ": not valid JSON");
        }
    }
}

void ContentAudit::ReadTables(const std::filesystem::path& texts) {
    const auto languages = ReadJson(texts / "Languages.json");
    if (!languages || !languages->is_array()) {
        loadErrors.push_back("Texts/Languages.json is missing or lists no languages");
        return;
    }
    for (const auto& language : *languages) {
        const std::string name = language.value("name", "");
        // The entry is made before the file is read. A language whose file is missing or broken
        // thus keeps an empty table, and TermFaults reports its terms as lacking instead of
        // passing over the language.
        auto& table = tables[name];
        const auto data = ReadJson(texts / (name + ".json"));
        if (!data || !data->is_object()) continue;
        for (const auto& [term, text] : data->items())
            if (text.is_string()) table[term] = text.get<std::string>();
    }
}

// Terms come from three sources: the JSON files, the facts that assets build themselves, and the
// list the code keeps. The second value says where a term is used, for the report.
void ContentAudit::GatherTerms() {
    for (const auto& file : files)
        for (const std::string& term : LocalizationTerms::TermsIn(file.Data)) terms.emplace(term, file.Name);
    for (const engine::Asset* asset : levels->Assets())
        if (const auto* factable = dynamic_cast<const IFactable*>(asset))
            for (const std::string& term : factable->FactTerms()) terms.emplace(term, asset->ResourcePath() + " facts");
    for (const std::string& term : LocalizationTerms::UsedByCode()) terms.emplace(term, "LocalizationTerms");
}

// Works line by line and skips only lines that begin with two slashes, so a literal in a trailing
// or block comment still counts. Unlike the content folders, a folder that does not exist throws
// here.
void ContentAudit::ScanCode(const std::filesystem::path& sourceRoot, const std::vector<std::string>& folders) {
    // The literal must end in a letter, digit or underscore. A prefix such as "UI/", to which the
    // code appends the rest, is therefore not mistaken for a whole term.
    static const std::regex literal("\"([A-Za-z][A-Za-z0-9_/.-]*[A-Za-z0-9_])\"");
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const auto start = line.find_first_not_of(" \t");
                if (start == std::string::npos || line.compare(start, 2, "//") == 0) continue;
                for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                    const std::string text = (*it)[1];
                    const bool term = std::any_of(CODE_TERM_PREFIXES.begin(), CODE_TERM_PREFIXES.end(),
                                                  [&](const std::string& prefix) { return text.starts_with(prefix); });
                    if (!term) continue;
                    const std::string where =
                        std::filesystem::relative(entry.path(), sourceRoot).generic_string() + ":" + std::to_string(number);
                    // An alert is named by its base ("UI/Screen/Alert/<Kind>").
                    const bool alert = text.starts_with(ALERT_PREFIX) && text.find('/', ALERT_PREFIX.size()) == std::string::npos;
                    // A base with nothing after its kind stands for the several terms of that
                    // alert. One with a further slash already names a single term and is taken as
                    // it is.
                    for (const std::string& named : alert ? LocalizationTerms::AlertTerms(text) : std::vector<std::string>{text})
                        terms.emplace(named, where);
                }
            }
        }
    }
}

// Groups the places that need a key and those that set it, then reports the needed keys that
// cannot be reached at any level. A key may have setters and still fail, when none of them can
// come about; the message tells the two cases apart.
std::vector<std::string> ContentAudit::KeyFaults() const {
    std::map<std::string, std::vector<std::string>> needed;
    for (const auto& use : levels->KeyRequirers()) needed[use.Key].push_back(use.Where);
    std::map<std::string, std::vector<std::string>> setBy;
    for (const auto& use : levels->KeySetters()) setBy[use.Key].push_back(use.Where);
    std::vector<std::string> faults;
    for (const auto& [key, where] : needed) {
        if (levels->Key(ProgressionKey(key)) < ContentLevels::NEVER) continue;
        const auto setters = setBy.find(key);
        const std::string how = setters == setBy.end() ? "set by nothing"
                                                       : "set only by " + Joined(setters->second) + ", which never happens";
        faults.push_back("progression key " + levels->KeyName(key) + " is required by " + Joined(where) + " but " + how);
    }
    return faults;
}

// The four checks append to one list, in this order.
std::vector<std::string> ContentAudit::ItemFaults() const {
    std::vector<std::string> faults;
    QuestFaults(faults);
    DailyQuestFaults(faults);
    OrderFaults(faults);
    RecipeFaults(faults);
    return faults;
}

void ContentAudit::QuestFaults(std::vector<std::string>& out) const {
    // An item that comes within reach at the very level of the quest is fine. With the quest at 3
    // and the item at 5, a fault is written.
    const auto check = [&](const QuestType& quest, const ItemType* item, int level, const std::string& through) {
        if (!item || levels->Item(item) <= level) return;
        out.push_back(quest.ResourcePath() + " asks for " + item->ResourcePath() + through + " at level " +
                      std::to_string(level) + ", but it can be had " + LevelText(levels->Item(item)));
    };
    const auto checkJob = [&](const QuestType& quest, const JobType* job, int start) {
        if (!job) return;
        // A job may need a higher level than the quest that asks for it, and its costs fall due
        // only then: a quest from 3 with a job from 6 is checked at 6.
        const int level = std::max(start, job->RequiredExperienceLevel);
        for (const ItemReward& cost : job->Requirements()) check(quest, cost.itemType, level, " (for " + job->ResourcePath() + ")");
    };
    for (const QuestType* quest : levels->AllOf<QuestType>()) {
        const int start = levels->QuestStart(quest);
        // A quest that cannot start is reported once; its requirements have no level to be
        // compared with.
        if (start >= ContentLevels::NEVER) {
            out.push_back(quest->ResourcePath() + " can never start");
            continue;
        }
        for (std::size_t i = 0; i < quest->Requirements().size(); ++i) {
            const QuestRequirement* requirement = quest->Requirements()[i].get();
            if (const auto* item = dynamic_cast<const ItemQuestRequirement*>(requirement)) check(*quest, item->ItemType, start, "");
            if (const auto* job = dynamic_cast<const CompleteJobQuestRequirement*>(requirement)) checkJob(*quest, job->JobType, start);
            if (const auto* stage = dynamic_cast<const StaticEntityStageQuestRequirement*>(requirement); stage && stage->StaticEntityType) {
                const auto& stages = stage->StaticEntityType->Stages;
                // To reach the target stage, the jobs of the stages before it must be done: target
                // 2 needs those of stages 0 and 1. The second bound covers a target beyond the
                // list.
                for (int s = 0; s < stage->TargetStageIndex && s < static_cast<int>(stages.size()); ++s)
                    checkJob(*quest, stages[static_cast<std::size_t>(s)].JobType, start);
            }
            // Asked of each requirement, whatever its kind, so it also covers kinds the casts
            // above do not name. The message counts from 1.
            if (levels->Asked(*quest, i) >= ContentLevels::NEVER)
                out.push_back(quest->ResourcePath() + " asks for what can never be done (requirement " +
                              std::to_string(i + 1) + ")");
        }
    }
}

void ContentAudit::DailyQuestFaults(std::vector<std::string>& out) const {
    for (const ItemType* item : levels->AllOf<ItemType>()) {
        if (!item->IncludeInDailyQuest || item->HardCurrencyValue() < 1) continue;
        // The first level at which the item can be asked for: daily quests must have begun and the
        // item must be available. Items that do not become available are skipped below.
        const int level = std::max(DAILY_QUEST_LEVEL, levels->Available(item));
        if (level < ContentLevels::NEVER && levels->Item(item) > level)
            out.push_back("the daily quest asks for " + item->ResourcePath() + " at level " + std::to_string(level) +
                          ", but it can be had " + LevelText(levels->Item(item)));
    }
    // It picks any orderer with a slot, built or not.
    for (const OrdererEntityType* orderer : levels->AllOf<OrdererEntityType>()) {
        // A default slot is there from level 1; otherwise the earliest key that unlocks one
        // decides. With neither, the level stays at NEVER and the orderer is skipped.
        int slot = orderer->DefaultSlotsAmount > 0 ? 1 : ContentLevels::NEVER;
        for (const auto& key : orderer->SlotUnlockRequirements) slot = std::min(slot, levels->Key(key));
        const int level = std::max(DAILY_QUEST_LEVEL, slot);
        if (level < ContentLevels::NEVER && levels->Orders(orderer) > level)
            out.push_back("the daily quest asks for orders of " + orderer->ResourcePath() + " at level " +
                          std::to_string(level) + ", but its orders start " + LevelText(levels->Orders(orderer)));
    }
}

void ContentAudit::OrderFaults(std::vector<std::string>& out) const {
    const auto check = [&](const std::string& who, const OrdererSettingsType* settings, int open) {
        if (!settings || open >= ContentLevels::NEVER) return;
        for (const ItemType* item : settings->AvailableItems) {
            if (!item) continue;
            // An item is ordered only once the orderer is open and the item available. Open at 2,
            // available at 4 and to be had from 6 gives a fault at level 4.
            const int level = std::max(open, levels->Available(item));
            if (level < ContentLevels::NEVER && levels->Item(item) > level)
                out.push_back("orders of " + who + " ask for " + item->ResourcePath() + " at level " +
                              std::to_string(level) + ", but it can be had " + LevelText(levels->Item(item)));
        }
    };
    for (const OrdererEntityType* orderer : levels->AllOf<OrdererEntityType>())
        check(orderer->ResourcePath(), orderer->OrdererSettings, levels->OrdererOpen(orderer));
    // The animals have no building to open; their progression key decides when their orders begin.
    for (const auto* animals : levels->AllOf<AnimalOrderManagerData>())
        check("the animals", animals->OrdererSettings, levels->Key(animals->RequiredProgressionKey));
}

void ContentAudit::RecipeFaults(std::vector<std::string>& out) const {
    for (const auto* converter : levels->AllOf<ResourceConverterEntityType>()) {
        // Stores are converters by type as well, so they have to be taken out before the recipes
        // are checked.
        if (dynamic_cast<const StoreEntityType*>(converter)) continue;
        for (const ItemType* product : converter->PossibleItems) {
            if (!product) continue;
            // The converter must have reached its final stage and the product must be available
            // before its inputs are needed, so the later of the two levels counts.
            const int level = std::max(levels->FinalStage(converter), levels->Available(product));
            for (const ItemReward& input : product->ChildItems)
                if (input.itemType && level < ContentLevels::NEVER && levels->Item(input.itemType) > level)
                    out.push_back(converter->ResourcePath() + " makes " + product->ResourcePath() + " at level " +
                                  std::to_string(level) + " from " + input.itemType->ResourcePath() +
                                  ", which can be had " + LevelText(levels->Item(input.itemType)));
        }
    }
}

// Checks all gathered terms against each language's table. An empty text counts as lacking, just
// like a missing entry.
std::vector<std::string> ContentAudit::TermFaults() const {
    std::vector<std::string> faults;
    for (const auto& [language, table] : tables)
        for (const auto& [term, where] : terms)
            if (const auto found = table.find(term); found == table.end() || found->second.empty())
                faults.push_back("Texts/" + language + ".json lacks " + term + " (" + where + ")");
    return faults;
}

// Starts each line with a break, so the text can follow a test's message directly and is empty
// when there are no faults.
std::string ContentAudit::Lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

// Errors from loading come first, since they may be the cause of later ones. The rest is worked
// out anew on each call, so terms added by ScanCode in between are included.
std::vector<std::string> ContentAudit::Faults() const {
    std::vector<std::string> all = loadErrors;
    for (const auto& part : {KeyFaults(), ItemFaults(), TermFaults()}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace testing_support
