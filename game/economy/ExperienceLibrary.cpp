/*
 * Answers how much experience a level needs and what reaching it pays. Read fills two lists from
 * the asset, and their positions stand for levels, so a bad entry keeps its place instead of
 * shifting those after it. A need comes from the override list first and from the formula
 * otherwise.
 */
#include "game/economy/ExperienceLibrary.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const ExperienceLibrary* ExperienceLibrary::Instance() {
    return engine::Runtime::Current().Assets().Load<ExperienceLibrary>(RESOURCE_PATH);
}

int ExperienceLibrary::ExperienceNeededForLevel(int level) const {
    // Level 5 reads element 4. A list that is too short, or an entry of 0 or less, leaves the
    // level to the formula.
    if (level >= 1 && ExperienceOverrides.size() >= static_cast<std::size_t>(level)) {
        const int authored = ExperienceOverrides[static_cast<std::size_t>(level - 1)];
        if (authored > 0) return authored;
    }
    return FormulaExperienceNeededForLevel(level);
}

int ExperienceLibrary::FormulaExperienceNeededForLevel(int level) {
    // level x 300 is taken as a whole number first; 64 bits keep it whole
    // for every level.
    const float base = static_cast<float>(static_cast<std::int64_t>(level) * 300);
    // For level 10 this is about 1.21899 x 3000 = 3656.98, which rounds to 3657.
    const float need = std::nearbyint(std::pow(1.02f, static_cast<float>(level)) * base);
    // 2^31 and -2^31 are exact floats; whatever lies outside, or is NaN, is clamped.
    if (!(need < 2147483648.0f)) return std::isnan(need) ? 0 : std::numeric_limits<int>::max();
    if (!(need >= -2147483648.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(need);
}

RewardCollection ExperienceLibrary::RewardsForLevel(int level) {
    const ExperienceLibrary* library = Instance();
    if (!library) return {};
    if (level < 2) return {};
    // Level 2 reads element 0. With five elements, level 6 reads the last one and level 7 gets the
    // empty bundle.
    const std::size_t index = static_cast<std::size_t>(level) - 2;
    if (index >= library->Levels.size()) return {};
    return library->Levels[index].Rewards;
}

void ExperienceLibrary::PrintExperienceTable() const {
    for (int level = 1; level <= 9; ++level)
        engine::Log::Info(std::to_string(level) + ": " + std::to_string(ExperienceNeededForLevel(level)));
}

void ExperienceLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    // Both lists are emptied first, so reading again replaces the table instead of adding to it.
    Levels.clear();
    ExperienceOverrides.clear();
    if (engine::AssetReader::Has(data, "Levels")) {
        const nlohmann::json& list = data["Levels"];
        if (!list.is_array()) {
            reader.Error("Levels", "expected a list of {\"Rewards\": {...}}");
        } else {
            // Sized first: the item pairs inside hand out slots to the reader.
            Levels.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_object()) {
                    reader.Error("Levels[" + std::to_string(i) + "]", "expected {\"Rewards\": {...}}");
                    // The element stays as an empty bundle, so the levels after it keep their own
                    // rewards.
                    continue;
                }
                RewardCollection::Read(list[i], "Rewards", reader, Levels[i].Rewards);
            }
        }
    }
    if (engine::AssetReader::Has(data, "ExperienceOverrides")) {
        const nlohmann::json& list = data["ExperienceOverrides"];
        if (!list.is_array()) {
            reader.Error("ExperienceOverrides", "expected a list of whole numbers");
        } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Read through the reader so a bad entry is reported by its index.
                const std::string name = "ExperienceOverrides[" + std::to_string(i) + "]";
                const nlohmann::json entry = {{name, list[i]}};
                // Each entry is pushed, even a bad one, to keep the later overrides on their
                // levels.
                ExperienceOverrides.push_back(reader.Value(entry, name.c_str(), 0));
            }
        }
    }
}

}  // namespace canopy
