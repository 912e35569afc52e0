#include "game/services/Localization.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const std::map<std::string, std::string>& Localization::Table() {
    if (loaded) return table;
    loaded = true;
    table.clear();
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return table;
    const auto file = runtime->ContentRoot() / "Texts" / (language + ".json");
    std::ifstream in(file);
    if (!in) return table;
    try {
        const nlohmann::json data = nlohmann::json::parse(in);
        for (const auto& [term, text] : data.items())
            if (text.is_string()) table[term] = text.get<std::string>();
    } catch (const std::exception& e) {
        engine::Log::Error("Localisation::" + file.string() + " is not valid JSON: " + e.what());
    }
    return table;
}

bool Localization::HasTranslation(const std::string& term) { return Table().count(term) != 0; }

std::string Localization::GetTranslation(const std::string& term,
                                         const std::vector<std::pair<std::string, std::string>>& values) {
    if (term.empty()) {
        engine::Log::Warning("Localisation:: Given key was empty");
        return {};
    }
    const auto found = Table().find(term);
    if (found == Table().end()) {
        engine::Log::Warning("Localisation::Key not found: [" + term + "]");
        return {};
    }
    std::string text = found->second;
    for (const auto& [key, value] : values) {
        const std::string placeholder = "{" + key + "}";
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

void Localization::SetCurrentLanguage(const std::string& name) {
    language = name;
    loaded = false;
}

void Localization::Reset() {
    loaded = false;
    table.clear();
}

}  // namespace canopy
