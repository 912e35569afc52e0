#include "game/services/Analytics.h"

#include <array>

#include "game/services/LocalAnalyticsService.h"

namespace canopy {
namespace {

constexpr std::array<std::string_view, Analytics::ITEM_SOURCE_COUNT> ITEM_SOURCE_NAMES = {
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

std::shared_ptr<IAnalyticsService>& Live() {
    static std::shared_ptr<IAnalyticsService> live;
    return live;
}

}  // namespace

void Analytics::Initialize() {
    if (Live()) return;
    Live() = std::make_shared<LocalAnalyticsService>();
    Live()->Initialize();
}

IAnalyticsService& Analytics::Service() {
    static NullAnalyticsService none;
    return Live() ? *Live() : none;
}

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) { Live() = std::move(service); }

std::string_view ToString(Analytics::ItemSource source) {
    const auto index = static_cast<std::size_t>(source);
    return index < ITEM_SOURCE_NAMES.size() ? ITEM_SOURCE_NAMES[index] : std::string_view("Unknown");
}

std::optional<Analytics::ItemSource> ItemSourceFromString(std::string_view name) {
    for (std::size_t i = 0; i < ITEM_SOURCE_NAMES.size(); ++i)
        if (ITEM_SOURCE_NAMES[i] == name) return static_cast<Analytics::ItemSource>(i);
    return std::nullopt;
}

}  // namespace canopy
