#pragma once
// Facts that differ between builds, as string key and value pairs in the
// data asset "BuildConfigurations". The build tooling may lay temporary
// overrides over the authored values.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/SerializableType.h"

namespace canopy::WrenBuilder {

struct Parameter {
    std::string Key;
    std::string Value;
    bool IsEditable = true;
};

class WrenBuilderConfigurations : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "BuildConfigurations";

    // The loaded asset, or none when the resource is missing.
    static const WrenBuilderConfigurations* Instance();
    static bool IsAvailable() { return Instance() != nullptr; }

    // The typed value of a parameter, temporary overrides first. A missing
    // asset, key or unreadable value logs an error and gives the type's
    // default (false, 0, empty).
    template <class T> static T GetParameter(const std::string& key);

    // Overrides the build tooling sets; they last for the run.
    static void SetTemporaryParameter(const std::string& key, const std::string& value);
    static void ClearTemporaryParameters();

    const std::vector<Parameter>& Parameters() const { return parameters; }

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    static std::optional<std::string> FindValue(const std::string& key);
    static bool ConvertBool(const std::string& key, const std::string& text);
    static int ConvertInt(const std::string& key, const std::string& text);

    std::vector<Parameter> parameters;
    static inline std::vector<Parameter> temporaryParameters;
};

template <class T> T WrenBuilderConfigurations::GetParameter(const std::string& key) {
    const std::optional<std::string> text = FindValue(key);
    if (!text) return T{};
    if constexpr (std::is_same_v<T, bool>)
        return ConvertBool(key, *text);
    else if constexpr (std::is_same_v<T, int>)
        return ConvertInt(key, *text);
    else
        return T(*text);
}

}  // namespace canopy::WrenBuilder
