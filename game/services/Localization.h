#pragma once
// Every text the player reads: the translation of a term in the current
// language, with its named placeholders filled.
//
// The term tables live in content/Texts/: Languages.json lists the languages
// in their order ({"name", "code", "enabled"}), and <name>.json holds one
// language's table (an object of term to text). Terms are slash-separated
// paths ("UI/Label/NotEnoughResources"); an alert uses a base with "/Title",
// "/Description" and "/Button". A new term goes into every table and, when
// code names it, into LocalizationTerms; the content check holds both to it.
//
// The language of a run is the one the player chose last (the preference
// "Setting_Language"), else the one of the system's locale, else English.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/Signal.h"

namespace canopy {

class Localization {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "English";
    // The preference that keeps the player's choice between runs.
    static constexpr const char* LANGUAGE_KEY = "Setting_Language";
    static constexpr const char* LANGUAGES_FILE = "Languages";

    struct Language {
        std::string Name;
        // ISO 639-1 ("de"), matched against the system's locale.
        std::string Code;
        bool Enabled = true;
    };

    // A placeholder name or value; none is a missing one.
    using Argument = std::optional<std::string>;

    // The translation of key in the current language, unescaped, with each
    // {name} of the name-and-value pairs replaced by the value's text:
    //     GetTranslation("UI/Label/Hello", "name", playerName)
    // An empty key or a key without a translation logs a warning and gives
    // the empty text; a name without a value logs an error and keeps its
    // placeholder. Values are put in as they are: text from outside the game
    // goes through PlainText first.
    template <class... Args>
    static std::string GetTranslation(const std::string& key, const Args&... namesAndValues) {
        return Translate(key, {ToArgument(namesAndValues)...});
    }
    // The same with the pairs as pairs.
    static std::string GetTranslation(const std::string& key,
                                      const std::vector<std::pair<std::string, std::string>>& values);
    static std::string Translate(const std::string& key, const std::vector<Argument>& namesAndValues);

    // A translation exists and does not start with a comment marker "<!-".
    static bool HasKey(const std::string& key);
    static bool HasTranslation(const std::string& key) { return HasKey(key); }

    // Marks outside text (a server's message, a player's name) as plain text:
    // every "<" is wrapped in <noparse>, so no colour, link or other tag in it
    // is ever read as markup and the text shows exactly as it came.
    static std::string PlainText(const std::string& text);
    // Regular-expression unescaping: \n, \t, \r, \f, \v, \a, \e, \\, \uXXXX,
    // \xXX, and a backslash before any other non-alphanumeric character. A
    // malformed sequence is kept as it stands.
    static std::string Unescape(const std::string& text);

    static std::string CurrentLanguage();
    // The enabled languages, in the order of Languages.json.
    static std::vector<std::string> GetLanguages();
    // Every language listed, enabled or not.
    static const std::vector<Language>& AllLanguages();
    // Switches to the language (an exact name, or a name or code with a
    // region: "English (Canada)", "de-AT"), remembers the choice and
    // dispatches OnLanguageChanged. A language not offered logs
    // "No '<language>' language support." and changes nothing.
    static void SetLanguage(const std::string& language);
    // The offered language the text names, or none.
    static std::optional<std::string> FindLanguage(const std::string& nameOrCode);
    static Signal<>& OnLanguageChanged();
    // One language's table, read from content/Texts/ on first use; empty when
    // there is none.
    static const std::map<std::string, std::string>& TableOf(const std::string& language);

    // The locale the start language follows ("de_DE.UTF-8"); none reads the
    // environment (LC_ALL, LC_MESSAGES, LANG).
    static void SetSystemLocale(std::optional<std::string> locale);
    // Forgets the loaded tables and the language of this run (a new content
    // folder, tests).
    static void Reset();

private:
    static Argument ToArgument(const std::string& text) { return text; }
    static Argument ToArgument(const char* text) { return text ? Argument(text) : std::nullopt; }
    static Argument ToArgument(const Argument& value) { return value; }
    static Argument ToArgument(std::nullopt_t) { return std::nullopt; }
    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    static Argument ToArgument(T value) {
        return std::to_string(value);
    }

    static void ChooseStartLanguage();
};

}  // namespace canopy
