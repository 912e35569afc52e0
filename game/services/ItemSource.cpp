/*
 * Converts item sources to their saved names and back through one table indexed by the enum's
 * number.
 */
#include "game/services/ItemSource.h"

#include <array>

namespace canopy {
namespace {

// Order is the contract: entry 7 must be "Raid" because Raid is 7. A surplus name fails to
// compile, but a missing one silently leaves an empty name at the end.
constexpr std::array<std::string_view, ITEM_SOURCE_COUNT> NAMES = {
    "Unknown",
    "TreeGrow",
    "FruitGrow",
    "Rain",
    "Kitchen",
    "Restaurant",
    "FruitStand",
    "Raid",
    "Clear",
    "Cut",
    "IAP",
    "Upgrade",
    "BoughtWithHardCurrency",
    "RestoreLandmark",
    "RestoreEcoPoint",
    "CompostBin",
    "HardwareShop",
    "Garden",
    "WoodWorkshop",
    "Recycler",
    "Delete",
    "Story",
    "AnimalLure",
    "Debug",
    "Tutorial",
    "HardCurrencyRestore",
    "TreePlant",
    "Decoration",
    "FactsCollection",
    "Puddle",
    "Area4BridgeShrine",
    "Area4Palm",
    "Area4MedicineTree",
    "Area4ShamanHut",
    "Area4SickMonkey",
    "Area4SpiritedStones",
    "Challenge",
    "Area4ElephantStatue",
    "Area4GiantBoulder",
    "Area4MedicineTrees",
    "Area4IndigenousHouse",
    "Area4SlipperySlope",
    "Area4StoneStairs",
    "Area4BambooStairs",
    "Area4OrganicStairs",
    "Area4Statue",
    "Area4Tower",
    "Area4Temple",
    "Area4TempleDoor",
    "Area4SickAnimal",
    "Area4StonesExcavator",
    "Area4TempleExcavators",
    "QuestDaily"};

}  // namespace

std::string_view ToString(ItemSource source) {
    // As an unsigned index a negative value becomes huge, so one comparison catches both ends: 52
    // gives "QuestDaily", 53 and -1 give "Unknown".
    const auto index = static_cast<std::size_t>(source);
    return index < NAMES.size() ? NAMES[index] : std::string_view("Unknown");
}

std::optional<ItemSource> ItemSourceFromString(std::string_view name) {
    // Matches exactly, including case. "Unknown" yields a real value, while unlisted text yields
    // an empty optional.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<ItemSource>(i);
    return std::nullopt;
}

}  // namespace canopy
