/*
 * Gathers the translation keys the game depends on, from two sources. One is a fixed list for keys
 * named in code, built once on first use. The other is a walk through JSON content: TermsIn hands
 * the data to Collect, which compares each field of each nested object with the rows of
 * ContentFields and turns matching texts into terms through the row's patterns. The walk carries
 * the current "$type" downwards, because some rows apply to one type only.
 */
#include "game/services/LocalizationTerms.h"

namespace canopy {
namespace {

void Append(std::vector<std::string>& out, const std::vector<std::string>& terms) {
    out.insert(out.end(), terms.begin(), terms.end());
}

// Single terms are listed one by one, while alerts with all three parts go through AlertTerms. The
// connection-error alert is listed by hand with a title and a description; AlertTerms would demand
// a button text as well.
std::vector<std::string> BuildUsedByCode() {
    std::vector<std::string> terms = {
        // refusals shown as floating labels
        "UI/Label/NotEnoughResources",
        "UI/Label/NoFreeSlots",
        "UI/Label/InventoryFull",
        "UI/Label/InternetRequired",
        "UI/Label/CharacterAlreadyBusy",
        "UI/Label/WaterCanFull",
        "UI/Label/NotAvailableYet",
        // a debug build's console refusing an empty save slot
        "Debug/Label/EmptySaveSlot",
        "UI/Label/UnlocksAtLevel",
        "UI/Label/CantDoYet",
        "UI/Label/FocusOnObjectiveFirst",
        // the external links' refusals
        "UI/Label/LinkRefused",
        "UI/Label/LinkFailed",
        // the bug report's refusals
        "UI/Label/BugReportSending",
        "UI/Label/BugReportTooLarge",
        // the buy-missing popup's messages of the job flows
        "UI/Screen/BuyWithHardCurrency/Description/JobStart",
        "UI/Screen/BuyWithHardCurrency/Description/SpeedUp",
        // the job and landmark panels
        "UI/Screen/Misc/Raining",
        "UI/Screen/JobStart/Start",
        "UI/Screen/JobStart/Costs",
        "UI/Screen/JobStart/Rewards",
        "UI/Screen/JobStart/NoCost",
        "UI/Screen/JobStart/Experience",
        "UI/Screen/JobProgress/SpeedUp",
        // the tree panels, the water can and its upgrade
        "UI/Screen/RetireTree/Count",
        "UI/Screen/Upgrade/Description/WaterCan",
        "UI/Screen/Upgrade/Description/Inventory",
        "UI/Screen/BuyWithHardCurrency/Description/Upgrade",
        // the resource finder when an entity type names no message of its own
        "ResourceFinder/DefaultMessage",
        // the HUD, its tooltip and the level-up screen
        "UI/Screen/HUD/QuestAdded",
        "UI/Screen/HUD/QuestCompleted",
        "UI/Screen/HUD/Water",
        "UI/Screen/HUD/Fauna",
        "UI/Screen/HUD/Newsfeed",
        // the newsfeed and its connection-error alert
        "UI/Screen/Newsfeed/Title",
        "UI/Screen/Newsfeed/Counter",
        "UI/Screen/Newsfeed/Ago",
        "UI/Screen/Newsfeed/Empty",
        "UI/Screen/Alert/ConnectionError/Title",
        "UI/Screen/Alert/ConnectionError/Description",
        "UI/Screen/HUD/Settings",
        "UI/Screen/HUD/Decorations",
        "UI/Screen/HUD/Achievements",
        "UI/Screen/HUD/Quest",
        "UI/Screen/HUD/Inventory",
        "UI/Screen/LevelUp/Title",
        "UI/Screen/LevelUp/Continue",
        "UI/Screen/Misc/Raining",
        // the first-growth reminders
        "Notifications/FirstTimeTreeDoneGrowing",
        "Notifications/FirstTimeFruitDoneGrowing",
    };
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/InventoryFull"));
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/OpenURL"));
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/SendBugReport"));
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/SendBugReportFailed"));
    // the settings' reset asks twice
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/ResetProgression"));
    Append(terms, LocalizationTerms::AlertTerms("UI/Screen/Alert/ResetProgressionConfirmation"));
    for (const char* save : {"UI/Screen/Alert/SaveUnreadable", "UI/Screen/Alert/SaveFromNewerVersion",
                             "UI/Screen/Alert/SaveNotPossible"})
        Append(terms, LocalizationTerms::AlertTerms(save));
    return terms;
}

// type is the "$type" of the nearest enclosing object that has one, and is empty at the top. Array
// elements get the type of the object holding the array. Plain values end the recursion, as they
// have no fields.
void Collect(const nlohmann::json& data, const std::string& type, std::vector<std::string>& out) {
    if (data.is_array()) {
        for (const auto& element : data) Collect(element, type, out);
        return;
    }
    if (!data.is_object()) return;
    // An object without a "$type" of its own takes the enclosing one, so a plain record inside a
    // RaidType still matches the RaidType rows.
    const std::string ownType = data.contains("$type") && data["$type"].is_string() ? data["$type"].get<std::string>()
                                                                                     : type;
    for (const auto& [field, value] : data.items()) {
        // The loop does not stop at the first match, since several rows may apply to one field. In
        // a CharacterType, a Title of "Characters/Bo" matches the general row and the type's own
        // row, giving "Characters/Bo" and "Characters/Bo/Description".
        for (const LocalizationTerms::TermField& termField : LocalizationTerms::ContentFields()) {
            if (termField.Field != field || (!termField.Type.empty() && termField.Type != ownType)) continue;
            const auto add = [&](const nlohmann::json& text) {
                // An empty text names no term; without this check the pattern "{}/Latin" would ask
                // for a translation of "/Latin".
                if (!text.is_string() || text.get<std::string>().empty()) return;
                // A copy on purpose: the replacement below must not change the pattern in the
                // shared table. Only the first "{}" is filled, so "Jobs/{}/Start/Title" with the
                // text "Bake" gives "Jobs/Bake/Start/Title".
                for (std::string term : termField.Patterns) {
                    if (const auto at = term.find("{}"); at != std::string::npos)
                        term.replace(at, 2, text.get<std::string>());
                    out.push_back(term);
                }
            };
            if (value.is_array())
                for (const auto& text : value) add(text);
            else
                add(value);
        }
        // Descends whether or not the field matched, so objects in a list are searched too. Texts
        // in a matched list are not added twice, because Collect ignores strings.
        if (value.is_structured()) Collect(value, ownType, out);
    }
}

}  // namespace

const std::vector<std::string>& LocalizationTerms::UsedByCode() {
    static const std::vector<std::string> terms = BuildUsedByCode();
    return terms;
}

const std::vector<LocalizationTerms::TermField>& LocalizationTerms::ContentFields() {
    // Each row is type, field and patterns. A row without patterns uses the text itself as the
    // term, and an empty type matches everywhere. Both names are compared exactly, case included.
    // A row with its own patterns must list "{}" if the bare text is a term too, as the NameKey
    // row does.
    static const std::vector<TermField> fields = {
        {"", "Title"},
        {"CharacterType", "Title", {"{}/Description"}},
        {"", "NameKey", {"{}", "{}/Latin"}},
        {"", "NotificationText"},
        {"NotificationSettings", "PossibleNotifications"},
        {"NotificationSettings", "Message"},
        {"", "findResourceDialog"},
        {"", "dialogKey"},
        {"", "LandmarkName"},
        {"", "JoblessClickText"},
        {"", "CharacterTitle"},
        {"", "CharacterSpeech"},
        {"", "OverrideTitlePerStage"},
        {"RaidType", "StartDialog"},
        {"RaidType", "EndDialog"},
        {"RaidScenarioView", "Header"},
        {"RaidScenarioView", "Info"},
        {"LocalizedText", "term"},
        {"FogView", "customTapLabel"},
        {"", "descriptions"},
        {"",
         "LocalizationTermRoot",
         {"Jobs/{}/Start/Title", "Jobs/{}/Start/Description", "Jobs/{}/Progress/Title",
          "Jobs/{}/Progress/Description"}},
    };
    return fields;
}

// base comes without a trailing slash, since each suffix brings its own.
std::vector<std::string> LocalizationTerms::AlertTerms(const std::string& base) {
    return {base + "/Title", base + "/Description", base + "/Button"};
}

// Starting with an empty type means that only rows for any type apply until a "$type" is met.
// Repeated terms are not removed.
std::vector<std::string> LocalizationTerms::TermsIn(const nlohmann::json& data) {
    std::vector<std::string> terms;
    Collect(data, "", terms);
    return terms;
}

}  // namespace canopy
