#pragma once
// Texts by term in the current language, read from content/Texts/<language>.json
// (an object of term to text). A missing term is logged and gives an empty text.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace canopy {

class Localization {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "English";

    // The text of the term with each {key} replaced by its value.
    static std::string GetTranslation(const std::string& term,
                                      const std::vector<std::pair<std::string, std::string>>& values = {});
    // Whether the term has a text in the current language.
    static bool HasTranslation(const std::string& term);

    static const std::string& CurrentLanguage() { return language; }
    static void SetCurrentLanguage(const std::string& name);
    // Forgets the loaded table (a new content folder, tests).
    static void Reset();

private:
    static const std::map<std::string, std::string>& Table();

    static inline std::string language = DEFAULT_LANGUAGE;
    static inline std::map<std::string, std::string> table;
    static inline bool loaded = false;
};

}  // namespace canopy
