#pragma once
// One named analytics event with its parameters in the order they were
// added; values are text, 32-bit ints or 32-bit floats.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace canopy {

struct AnalyticsEvent {
    using Value = std::variant<std::string, int, float>;

    explicit AnalyticsEvent(std::string name) : Name(std::move(name)) {}

    AnalyticsEvent& Add(std::string parameter, Value value) {
        Parameters.emplace_back(std::move(parameter), std::move(value));
        return *this;
    }
    // The parameters as one JSON object, in order.
    nlohmann::ordered_json ParametersJson() const;

    std::string Name;
    std::vector<std::pair<std::string, Value>> Parameters;
};

}  // namespace canopy
