/*
 * Looks up game texts by key, fills in their placeholders and decides which language they come
 * from. It all works on one shared state that is filled on demand: the first lookup reads the
 * language list, settles on a language and loads that language's table, and both stay in memory
 * until Reset. Translate takes the raw text from the table, unescapes it and only then inserts the
 * values. A missing or broken file leads to an empty table, or to a list holding just the default
 * language, so lookups carry on without it.
 */
#include "game/services/Localization.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"

namespace canopy {
namespace {

struct LocalizationState {
    // Empty means not chosen yet; CurrentLanguage then runs ChooseStartLanguage.
    std::string language;
    bool languagesLoaded = false;
    std::vector<Localization::Language> languages;
    // Language name to its terms. An empty table also stands for a language whose file gave
    // nothing, so that file is not read again before Reset.
    std::map<std::string, std::map<std::string, std::string>> tables;
    std::optional<std::string> systemLocale;
    Signal<> languageChanged;
};

// Built on the first call, so static initialisers elsewhere can use it whatever order they run in.
LocalizationState& State() {
    static LocalizationState state;
    return state;
}

// Empty without a runtime, which ReadTextsFile treats like a missing file.
std::filesystem::path TextsFolder() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime ? runtime->ContentRoot() / "Texts" : std::filesystem::path();
}

// None covers both a missing and a broken file, but only the broken one is logged and reported.
// The handler can use Runtime::Current() because a non-empty folder shows that a runtime exists.
std::optional<nlohmann::json> ReadTextsFile(const std::string& name) {
    const std::filesystem::path folder = TextsFolder();
    if (folder.empty()) return std::nullopt;
    const auto file = folder / (name + ".json");
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::Error("Localisation::" + file.string() + " is not valid JSON: " + e.what());
        // A broken term table is broken content: the start-up refuses it.
        engine::Runtime::Current().ContentErrors().Report("Texts/" + name + ".json",
                                                          std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

// The cast matters: std::tolower is undefined for negative values, which the bytes of non-ASCII
// letters have where char is signed. Working byte by byte, it cannot fold a UTF-8 letter of
// several bytes, so such letters have to match in case.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "de_DE.UTF-8", "de-AT" or "de" -> "de".
std::string LanguageCodeOf(const std::string& locale) {
    const auto end = locale.find_first_of("_-.@");
    return Lower(locale.substr(0, end));
}

// The first variable that is set and not empty wins; an empty LC_ALL falls through to LC_MESSAGES.
std::string EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

// Callers pass at most four hexadecimal digits, so code stays within 0xFFFF and three bytes are
// the longest form. For 0xE9 the middle branch gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The value of `digits` hexadecimal digits at text[at], or none.
std::optional<unsigned> HexAt(const std::string& text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "e9" gives 14, then 14 * 16 + 9 =
        // 233.
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                                              : std::tolower(c) - 'a' + 10);
    }
    return value;
}

}  // namespace

// --- translation ---

std::string Localization::GetTranslation(const std::string& key,
                                         const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<Argument> namesAndValues;
    for (const auto& [name, value] : values) {
        namesAndValues.emplace_back(name);
        namesAndValues.emplace_back(value);
    }
    return Translate(key, namesAndValues);
}

// Names sit at even positions and their values right after them. A pair whose name is missing is
// skipped without a message, while an empty string is a proper value and simply removes the
// placeholder.
std::string Localization::Translate(const std::string& key, const std::vector<Argument>& namesAndValues) {
    if (key.empty()) {
        engine::Log::Warning("Localisation:: Given key was empty");
        return {};
    }
    const auto& table = TableOf(CurrentLanguage());
    const auto found = table.find(key);
    if (found == table.end()) {
        engine::Log::Warning("Localisation::Key not found: [" + key + "]");
        return {};
    }
    // Unescaping comes before the values go in, so a backslash inside a value, such as a player's
    // name, is left as it is.
    std::string text = Unescape(found->second);
    for (std::size_t i = 0; i < namesAndValues.size(); i += 2) {
        const Argument& name = namesAndValues[i];
        if (!name) continue;
        if (i + 1 >= namesAndValues.size() || !namesAndValues[i + 1]) {
            engine::Log::Error("Can't set key value pair '" + *name + "' of translation '" + key +
                               "' as no value is set.");
            continue;
        }
        const std::string placeholder = "{" + *name + "}";
        const std::string& value = *namesAndValues[i + 1];
        // The search resumes behind the inserted value. Starting again at the same place would
        // never end for a value that contains its own placeholder, such as "{name}" for name.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

// Texts shorter than three characters are compared as far as they go and so never equal the
// marker; an empty translation counts as present.
bool Localization::HasKey(const std::string& key) {
    const auto& table = TableOf(CurrentLanguage());
    const auto found = table.find(key);
    return found != table.end() && found->second.compare(0, 3, "<!-") != 0;
}

std::string Localization::PlainText(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            plain += "<noparse><</noparse>";
        else
            plain += c;
    }
    return plain;
}

std::string Localization::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is copied.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        std::optional<unsigned> code;
        std::size_t length = 2;
        switch (next) {
            case 'n': code = '\n'; break;
            case 't': code = '\t'; break;
            case 'r': code = '\r'; break;
            case 'f': code = '\f'; break;
            case 'v': code = '\v'; break;
            case 'a': code = '\a'; break;
            case 'e': code = 0x1B; break;
            case 'u': code = HexAt(text, i + 2, 4), length = 6; break;
            case 'x': code = HexAt(text, i + 2, 2), length = 4; break;
            default:
                // Letters and digits without a case above leave code empty, so "\q" and "\1" come
                // out unchanged.
                if (!std::isalnum(static_cast<unsigned char>(next))) code = static_cast<unsigned char>(next);
        }
        if (!code) {
            // Just the backslash is written here; the characters behind it follow as ordinary text
            // in the next rounds.
            out += text[i];  // malformed: kept as written
            continue;
        }
        if (next == 'u' || next == 'x')
            AppendUtf8(out, *code);
        else
            out += static_cast<char>(*code);
        // One less than the length, as the loop's own ++i adds the last step.
        i += length - 1;
    }
    return out;
}

// --- languages ---

const std::vector<Localization::Language>& Localization::AllLanguages() {
    LocalizationState& state = State();
    if (state.languagesLoaded) return state.languages;
    // Set before reading, so one attempt is made and its outcome holds until Reset.
    state.languagesLoaded = true;
    state.languages.clear();
    const auto data = ReadTextsFile(LANGUAGES_FILE);
    if (data && data->is_array()) {
        for (const auto& entry : *data) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
            Language language;
            language.Name = entry["name"].get<std::string>();
            language.Code = Lower(entry.value("code", std::string()));
            language.Enabled = entry.value("enabled", true);
            state.languages.push_back(std::move(language));
        }
    }
    // Keeps the list from ever being empty, even when the file is missing or has no usable entry.
    if (state.languages.empty()) state.languages.push_back({DEFAULT_LANGUAGE, "en", true});
    return state.languages;
}

std::vector<std::string> Localization::GetLanguages() {
    std::vector<std::string> names;
    for (const Language& language : AllLanguages())
        if (language.Enabled) names.push_back(language.Name);
    return names;
}

// Names are tried over the whole list before codes, so a name match further down beats an earlier
// code match. "English (Canada)" is cut at " (" and matches the name English; "de-AT" matches no
// such name and is cut to the code "de". The result is the name as listed, whatever case was asked
// for.
std::optional<std::string> Localization::FindLanguage(const std::string& nameOrCode) {
    if (nameOrCode.empty()) return std::nullopt;
    const std::string wanted = Lower(nameOrCode);
    const std::string withoutRegion = Lower(nameOrCode.substr(0, nameOrCode.find(" (")));
    const std::string code = LanguageCodeOf(nameOrCode);
    for (const Language& language : AllLanguages())
        if (language.Enabled && (Lower(language.Name) == wanted || Lower(language.Name) == withoutRegion))
            return language.Name;
    // An entry without a code is left out, since a text starting with a separator also yields an
    // empty code.
    for (const Language& language : AllLanguages())
        if (language.Enabled && !language.Code.empty() && language.Code == code) return language.Name;
    return std::nullopt;
}

// A saved language that is no longer enabled is not found, and the locale decides instead. If the
// default is disabled too, the first enabled language is taken, and with none enabled the
// default's name is used anyway. The choice is not saved: until the player picks a language, each
// run follows the locale afresh.
void Localization::ChooseStartLanguage() {
    LocalizationState& state = State();
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    const std::string saved = runtime ? runtime->Prefs().GetString(LANGUAGE_KEY) : std::string();
    const std::string locale = state.systemLocale ? *state.systemLocale : EnvironmentLocale();
    if (auto found = FindLanguage(saved)) {
        state.language = *found;
    } else if (auto fromLocale = FindLanguage(LanguageCodeOf(locale))) {
        state.language = *fromLocale;
    } else {
        state.language = FindLanguage(DEFAULT_LANGUAGE).value_or(GetLanguages().empty() ? DEFAULT_LANGUAGE
                                                                                        : GetLanguages().front());
    }
}

std::string Localization::CurrentLanguage() {
    if (State().language.empty()) ChooseStartLanguage();
    return State().language;
}

void Localization::SetLanguage(const std::string& language) {
    const auto found = FindLanguage(language);
    if (!found) {
        engine::Log::Error("No '" + language + "' language support.");
        return;
    }
    // The new language has to be in place before the dispatch, so that listeners fetching their
    // texts again get the new ones. The dispatch also happens when the language was already
    // current.
    State().language = *found;
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) runtime->Prefs().SetString(LANGUAGE_KEY, *found);
    State().languageChanged.Dispatch();
}

Signal<>& Localization::OnLanguageChanged() { return State().languageChanged; }

// The reference stays valid while other languages load, because std::map does not move its
// entries; Reset ends it.
const std::map<std::string, std::string>& Localization::TableOf(const std::string& language) {
    auto& tables = State().tables;
    if (const auto found = tables.find(language); found != tables.end()) return found->second;
    // Entering the table before reading is what remembers a failed read as an empty table.
    std::map<std::string, std::string>& table = tables[language];
    if (const auto data = ReadTextsFile(language); data && data->is_object()) {
        for (const auto& [term, text] : data->items())
            if (text.is_string()) table[term] = text.get<std::string>();
    }
    return table;
}

void Localization::SetSystemLocale(std::optional<std::string> locale) { State().systemLocale = std::move(locale); }

// The system locale and the listeners of languageChanged are kept, and nothing is dispatched.
// References handed out by AllLanguages and TableOf are invalid afterwards.
void Localization::Reset() {
    LocalizationState& state = State();
    state.language.clear();
    state.languagesLoaded = false;
    state.languages.clear();
    state.tables.clear();
}

}  // namespace canopy
