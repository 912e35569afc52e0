/*
 * Turns an event's parameters into a JSON object; a name added twice keeps its first place but
 * takes the last value.
 */
#include "game/services/AnalyticsEvent.h"

namespace canopy {

nlohmann::ordered_json AnalyticsEvent::ParametersJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [parameter, value] : Parameters)
        std::visit([&, &name = parameter](const auto& v) { json[name] = v; }, value);
    return json;
}

}  // namespace canopy
