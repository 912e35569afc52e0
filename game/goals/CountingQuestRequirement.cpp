/*
 * Keeps the arithmetic and text shared by counting requirements: Read restores target and counter,
 * Count moves the counter, and ToString and TermLabel turn the numbers into text.
 */
#include "game/goals/CountingQuestRequirement.h"

#include <algorithm>

#include "game/services/Localization.h"

namespace canopy {

void CountingQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    QuestRequirement::Read(data, reader);
    amountNeeded = reader.Value(data, "AmountNeeded", 0);
    currentAmount = reader.Value(data, "CurrentAmount", 0);
}

std::string CountingQuestRequirement::ToString() const {
    return QuestRequirement::ToString() + ": " + std::to_string(currentAmount) + "/" + std::to_string(amountNeeded);
}

void CountingQuestRequirement::Count(int step) {
    // Widened so that a huge step cannot overflow past the cap.
    const long long next = static_cast<long long>(currentAmount) + step;
    // The inner max ignores a negative step and the outer min applies the cap: at 2 of 3, a step
    // of 5 gives 7, stored as 3, while a step of -1 leaves 2.
    currentAmount = static_cast<int>(std::min<long long>(amountNeeded, std::max<long long>(currentAmount, next)));
}

std::string CountingQuestRequirement::TermLabel(const char* term, const char* key, const std::string& value) const {
    std::vector<std::pair<std::string, std::string>> values{{"amount", std::to_string(amountNeeded)}};
    if (key) values.emplace_back(key, value);
    return Localization::GetTranslation(term, values);
}

}  // namespace canopy
