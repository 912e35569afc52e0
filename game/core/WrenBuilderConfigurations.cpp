/*
 * Reads build parameters and build configurations from JSON and answers lookups by key. A lookup
 * searches the temporary overrides, then the parameters of the loaded asset, and the text it finds
 * goes to a converter for the wanted type. The overrides are static, shared by the whole program
 * and separate from the asset, yet a lookup fails without the asset even if an override holds the
 * key. Missing keys and non-empty texts that do not convert are logged and give a default.
 */
#include "game/core/WrenBuilderConfigurations.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy::WrenBuilder {
namespace {

// The first match wins. The pointer leads into the list itself and holds only until that list
// changes.
const Parameter* FindIn(const std::vector<Parameter>& list, const std::string& key) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Parameter& p) { return p.Key == key; });
    return it == list.end() ? nullptr : &*it;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

WrenBuilderConfigurations::WrenBuilderConfigurations()
    : parameters{{"buildNumber", "0", false},
                 {"debugBuild", "false", false},
                 {"bundleIdentifier", DEFAULT_BUNDLE_IDENTIFIER, false}} {}

const WrenBuilderConfigurations* WrenBuilderConfigurations::Instance() {
    return engine::Runtime::Current().Assets().Load<WrenBuilderConfigurations>(RESOURCE_PATH);
}

namespace {

std::vector<Parameter> ReadParameters(const nlohmann::json& list) {
    std::vector<Parameter> read;
    for (const auto& entry : list) {
        // The JSON library's value() throws on anything but an object, so other entries are passed
        // over. Fields an object lacks fall back to empty texts and to editable.
        if (!entry.is_object()) continue;
        read.emplace_back(entry.value("Key", std::string()), entry.value("Value", std::string()),
                          entry.value("IsEditable", true));
    }
    return read;
}

}  // namespace

void WrenBuilderConfigurations::Read(const nlohmann::json& data, engine::AssetReader& /*reader*/) {
    // A list in the data replaces the constructor's defaults as a whole, without merging: a key it
    // lacks is gone. If there is no array, the parameters stay as they were.
    if (const auto list = data.find("parameters"); list != data.end() && list->is_array()) parameters = ReadParameters(*list);
    // Unlike the parameters, configurations are emptied first, so data without the list leaves
    // none and a second read does not double them.
    configurations.clear();
    const auto list = data.find("configurations");
    if (list == data.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        Configuration& configuration = configurations.emplace_back();
        configuration.Name = entry.value("Name", std::string());
        if (const auto script = entry.find("BuildScript"); script != entry.end() && script->is_object())
            configuration.BuildScript.className = script->value("className", std::string(BuildScriptType::EMPTY_TYPE));
        if (const auto overrides = entry.find("Overrides"); overrides != entry.end() && overrides->is_array())
            configuration.Overrides = ReadParameters(*overrides);
    }
}

std::optional<std::string> WrenBuilderConfigurations::FindValue(const std::string& key) {
    const WrenBuilderConfigurations* asset = Instance();
    if (!asset) {
        engine::Log::Error("Tried getting build parameter but no instance of WrenBuilderParameters is found.");
        return std::nullopt;
    }
    const Parameter* found = FindIn(temporaryParameters, key);
    if (!found) found = FindIn(asset->parameters, key);
    if (!found) {
        engine::Log::Error("Could not find build parameter with key: " + key);
        return std::nullopt;
    }
    return found->Value;
}

bool WrenBuilderConfigurations::ConvertBool(const std::string& key, const std::string& text) {
    const std::string lower = Lower(text);
    if (lower == "true") return true;
    // An empty text counts as false without a log entry; other words, such as "yes" or "1", are
    // logged and give false too.
    if (lower != "false" && !text.empty())
        engine::Log::Error("Build parameter " + key + " is not a bool: " + text);
    return false;
}

int WrenBuilderConfigurations::ConvertInt(const std::string& key, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12px" yields 12 but stops early and is refused. A
    // leading space or plus sign and a value outside int range give 0 as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) engine::Log::Error("Build parameter " + key + " is not an integer: " + text);
        return 0;
    }
    return value;
}

void WrenBuilderConfigurations::SetTemporaryParameter(const std::string& key, const std::string& value) {
    for (Parameter& p : temporaryParameters)
        if (p.Key == key) {
            // Overwriting keeps each key in the list once, so the first match FindIn returns is
            // also the latest value set.
            p.Value = value;
            return;
        }
    temporaryParameters.push_back({key, value, false});
}

void WrenBuilderConfigurations::SetTemporaryParameters(const std::vector<Parameter>& overrides) {
    ClearTemporaryParameters();
    // When the list names a key twice, the later value stands.
    for (const Parameter& parameter : overrides) SetTemporaryParameter(parameter.Key, parameter.Value);
}

void WrenBuilderConfigurations::ClearTemporaryParameters() { temporaryParameters.clear(); }

}  // namespace canopy::WrenBuilder
