/*
 * Counts completed orders whose source is on an authored list. Read turns source names into enum
 * values once, so the handler only compares values.
 */
#include "game/goals/OrderFromSourceCompletedAchievementType.h"

#include <algorithm>
#include <string>

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"

namespace canopy {

void OrderFromSourceCompletedAchievementType::StartListening() const {
    listening = EventBus::OrderCompletedSignal.Connect(this, &OrderFromSourceCompletedAchievementType::OnOrderCompleted);
}

void OrderFromSourceCompletedAchievementType::OnOrderCompleted(Order* order) const {
    // Only membership matters, so a source listed twice still counts an order once.
    if (order && std::find(sources.begin(), sources.end(), order->Source()) != sources.end()) AddProgression(1);
}

void OrderFromSourceCompletedAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    // Reading again replaces the list. Without a "sources" field it stays empty and no order
    // counts.
    sources.clear();
    if (!engine::AssetReader::Has(data, "sources")) return;
    const nlohmann::json& list = data["sources"];
    if (!list.is_array()) {
        reader.Error("sources", "expected a list of item source names");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name = list[i].is_string() ? list[i].get<std::string>() : std::string();
        // A bad entry is reported by its index and left out; if the second of three names is
        // unknown, the error names "sources[1]" and the other two are kept.
        if (const auto source = ItemSourceFromString(name))
            sources.push_back(*source);
        else
            reader.Error("sources[" + std::to_string(i) + "]", "unknown item source '" + name + "'");
    }
}

}  // namespace canopy
