#pragma once
// The tag of every gain or loss of items, reported and saved by name.

#include <optional>
#include <string_view>

namespace canopy {

// Saved and reported by name, so the values keep their names and numbers.
enum class ItemSource {
    Unknown = 0,
    TreeGrow = 1,
    FruitGrow = 2,
    Rain = 3,
    Kitchen = 4,
    Restaurant = 5,
    FruitStand = 6,
    Raid = 7,
    Clear = 8,
    Cut = 9,
    IAP = 10,
    Upgrade = 11,
    BoughtWithHardCurrency = 12,
    RestoreLandmark = 13,
    RestoreEcoPoint = 14,
    CompostBin = 15,
    HardwareShop = 16,
    Garden = 17,
    WoodWorkshop = 18,
    Recycler = 19,
    Delete = 20,
    Story = 21,
    AnimalLure = 22,
    Debug = 23,
    Tutorial = 24,
    HardCurrencyRestore = 25,
    TreePlant = 26,
    Decoration = 27,
    FactsCollection = 28,
    Puddle = 29,
    Area4BridgeShrine = 30,
    Area4Palm = 31,
    Area4MedicineTree = 32,
    Area4ShamanHut = 33,
    Area4SickMonkey = 34,
    Area4SpiritedStones = 35,
    Challenge = 36,
    Area4ElephantStatue = 37,
    Area4GiantBoulder = 38,
    Area4MedicineTrees = 39,
    Area4IndigenousHouse = 40,
    Area4SlipperySlope = 41,
    Area4StoneStairs = 42,
    Area4BambooStairs = 43,
    Area4OrganicStairs = 44,
    Area4Statue = 45,
    Area4Tower = 46,
    Area4Temple = 47,
    Area4TempleDoor = 48,
    Area4SickAnimal = 49,
    Area4StonesExcavator = 50,
    Area4TempleExcavators = 51,
    QuestDaily = 52,
};

inline constexpr int ITEM_SOURCE_COUNT = 53;

std::string_view ToString(ItemSource source);
std::optional<ItemSource> ItemSourceFromString(std::string_view name);

}  // namespace canopy
