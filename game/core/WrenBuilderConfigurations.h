#pragma once
// Facts that differ between builds, as string key and value pairs in the
// data asset "BuildConfigurations". The build tooling may lay temporary
// overrides over the authored values, and names build configurations (a
// build script and its overrides) in the same asset.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/BuildScriptType.h"
#include "game/core/SerializableType.h"

namespace canopy::WrenBuilder {

struct Parameter {
    Parameter() = default;
    Parameter(std::string key, std::string value, bool isEditable = true)
        : Key(std::move(key)), Value(std::move(value)), IsEditable(isEditable) {}

    std::string Key;
    std::string Value;
    bool IsEditable = true;
};

struct Configuration {
    std::string Name;
    BuildScriptType BuildScript;
    std::vector<Parameter> Overrides;
};

namespace detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

class WrenBuilderConfigurations : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "BuildConfigurations";
    static constexpr const char* DEFAULT_BUNDLE_IDENTIFIER = "org.canopy.game";

    // A new asset holds the three parameters the game reads, none editable.
    WrenBuilderConfigurations();

    // The loaded asset, or none when the resource is missing.
    static const WrenBuilderConfigurations* Instance();
    static bool IsAvailable() { return Instance() != nullptr; }

    // The typed value of a parameter, temporary overrides first. A missing
    // asset or key logs an error and gives the type's default (false, 0,
    // empty); so does a value that does not convert.
    template <class T> static T GetParameter(const std::string& key);

    // Overrides the build tooling sets; they last for the run.
    static void SetTemporaryParameter(const std::string& key, const std::string& value);
    // Clears the overrides, then sets each of the list in order.
    static void SetTemporaryParameters(const std::vector<Parameter>& overrides);
    static void ClearTemporaryParameters();

    // The text as a T: "true" and "false" in any case for bools, decimal
    // digits for ints, the text itself for strings; for an optional type its
    // value type. A missing value gives the default.
    template <class T> static T ConvertArgumentValue(const std::optional<std::string>& value, const std::string& key = "");
    // The zero value of a value type; none for an optional type.
    template <class T> static T GetDefault() { return T{}; }

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Configuration>& Configurations() const { return configurations; }

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    static std::optional<std::string> FindValue(const std::string& key);
    static bool ConvertBool(const std::string& key, const std::string& text);
    static int ConvertInt(const std::string& key, const std::string& text);

    std::vector<Configuration> configurations;
    std::vector<Parameter> parameters;
    static inline std::vector<Parameter> temporaryParameters;
};

template <class T>
T WrenBuilderConfigurations::ConvertArgumentValue(const std::optional<std::string>& value, const std::string& key) {
    if constexpr (detail::IsOptional<T>::value) {
        if (!value) return std::nullopt;
        return T(ConvertArgumentValue<typename T::value_type>(value, key));
    } else {
        if (!value) return GetDefault<T>();
        if constexpr (std::is_same_v<T, bool>)
            return ConvertBool(key, *value);
        else if constexpr (std::is_same_v<T, int>)
            return ConvertInt(key, *value);
        else
            return T(*value);
    }
}

template <class T> T WrenBuilderConfigurations::GetParameter(const std::string& key) {
    const std::optional<std::string> text = FindValue(key);
    if (!text) return GetDefault<T>();
    return ConvertArgumentValue<T>(text, key);
}

}  // namespace canopy::WrenBuilder
