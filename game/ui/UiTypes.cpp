/*
 * Wires the interface into the engine in one call. RegisterUiTypes first fills the hooks through
 * which bug reports, newsfeed links, refusal labels and save alerts reach the web client or a
 * screen. It then enters the component classes in the runtime's component registry and two asset
 * classes in its asset type registry, and last hands the same runtime to the quest, encyclopedia
 * and shop registration functions. The hooks are shared by the whole process, while the
 * registrations belong to the runtime passed in. The call has to come before the reading of scene
 * or resource files that name these types.
 */
#include "game/ui/UiTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/economy/RefusalLabel.h"
#include "game/save/SaveAlert.h"
#include "game/services/Localization.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/links/ExternalLinkComponent.h"
#include "game/ui/widgets/BuildNummerComponent.h"
#include "game/ui/links/HyperlinkOpenerComponent.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/hud/InventorySizeWidget.h"
#include "game/ui/hud/InventoryCountScreen.h"
#include "game/ui/hud/InventoryItemCounter.h"
#include "game/ui/hud/RainWidget.h"
#include "game/ui/panels/JobProgressScreen.h"
#include "game/ui/screens/RaidNodeStatusScreen.h"
#include "game/ui/screens/RaidStartScreen.h"
#include "game/ui/screens/AchievementItem.h"
#include "game/ui/screens/AchievementsScreen.h"
#include "game/ui/screens/NewsfeedLinkText.h"
#include "game/ui/screens/NewsfeedScreen.h"
#include "game/ui/links/ExternalLinks.h"
#include "game/services/WebClient.h"
#include "game/core/BuildParameters.h"
#include "game/ui/screens/ResourceConverterScreen.h"
#include "game/ui/screens/ResourceConverterSlotItem.h"
#include "game/ui/screens/SeedScreen.h"
#include "game/ui/screens/SeedScreenItem.h"
#include "game/ui/panels/GenericJobStartScreen.h"
#include "game/ui/panels/GenericJobStartScreenCharacterItem.h"
#include "game/ui/panels/StaticEntitySelectedScreen.h"
#include "game/ui/panels/FruitTreeScreen.h"
#include "game/ui/panels/PioneerTreeScreen.h"
#include "game/ui/panels/RetireTreeScreen.h"
#include "game/ui/panels/WaterTreeScreen.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/ui/screens/WaterScreen.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/BugReportScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/CollectableScreen.h"
#include "game/ui/screens/DecorationDragArrowScreen.h"
#include "game/ui/screens/DecorationPlacementScreen.h"
#include "game/ui/screens/DecorationScreen.h"
#include "game/ui/screens/DecorationScreenItem.h"
#include "game/ui/screens/FadeScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/ui/screens/OrderScreen.h"
#include "game/ui/screens/OrderScreenItem.h"
#include "game/ui/screens/UnlockFactScreen.h"
#include "game/ui/screens/PendingScreen.h"
#include "game/ui/screens/ScreenTemplate.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/ui/screens/UIEffectsScreenItem.h"
#include "game/ui/utilitybar/UtilityBarWidget.h"
#include "game/ui/widgets/LocalizedText.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AlertWidget.h"
#include "game/ui/widgets/AnimatedFiller.h"
#include "game/ui/widgets/AnimatedIntText.h"
#include "game/ui/widgets/AnimatedIntTextDelta.h"
#include "game/ui/widgets/AnimatedNumber.h"
#include "game/ui/widgets/AnimatedTab.h"
#include "game/ui/widgets/AnimatedToggle.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/CanvasScaleToDevice.h"
#include "game/ui/widgets/CharacterAssignWidgetDraggable.h"
#include "game/ui/widgets/DragHandler.h"
#include "game/ui/widgets/IconGlyphTable.h"
#include "game/ui/tutorial/InventoryTutorialArrowComponent.h"
#include "game/ui/tutorial/WorldTutorialArrowComponent.h"
#include "game/ui/tutorial/WorldTutorialScreen.h"
#include "game/ui/widgets/ImageSpriteSwitchComponent.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/ui/widgets/DraggableItemInfoWidget.h"
#include "game/ui/widgets/DropdownWithTitle.h"
#include "game/ui/widgets/DraggableItemWidget.h"
#include "game/ui/widgets/ImageWidget.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/ui/screens/InventoryDeleteWidget.h"
#include "game/ui/screens/InventoryScreen.h"
#include "game/ui/screens/InventoryScreenItem.h"
#include "game/ui/screens/StoreScreen.h"
#include "game/ui/screens/StoreScreenItem.h"
#include "game/ui/screens/LanguageButtonItem.h"
#include "game/ui/screens/LanguageDropdown.h"
#include "game/ui/screens/LanguagesScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/quests/QuestScreenTypes.h"
#include "game/ui/shop/ShopTypes.h"
#include "game/ui/encyclopedia/EncyclopediaTypes.h"
#include "game/ui/widgets/JobCountdownWidget.h"
#include "game/ui/widgets/JobTimerWidget.h"
#include "game/ui/widgets/RewardItem.h"
#include "game/ui/widgets/RewardWidget.h"
#include "game/ui/widgets/ScaleToFit.h"
#include "game/ui/widgets/TabComponent.h"
#include "game/ui/widgets/TextStyleLibrary.h"
#include "game/ui/widgets/ToggleImageItem.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/JobStatusWorldIcon.h"
#include "game/ui/worldicons/OrderWorldIcon.h"
#include "game/ui/worldicons/RaidNodeWorldIcon.h"
#include "game/ui/worldicons/RaidWorldIcon.h"
#include "game/ui/worldicons/WaterWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"

namespace canopy {

// To make another interface component usable from scene data, include its header and add a
// Register line here. The template argument picks the class and the string is the name the data
// uses; the compiler does not compare the two, so a misspelt string still builds. None of the hook
// lambdas captures anything, so the hooks keep no reference to the runtime, and calling this again
// simply assigns them anew.
void RegisterUiTypes(engine::Runtime& runtime) {
    // Reports go to the build's web server; a feed's links ask before opening.
    BugReportScreen::Connection = [] {
        // The body runs when the hook is called, so the client and the server address are looked
        // up at that moment and not during registration.
        return BugReportScreen::Web{&WebClient::Get(), BuildParameters::WebServerAddress()};
    };
    // The newsfeed hands over nothing but the url; the question to the player is left to
    // ExternalLinks.
    NewsfeedScreen::OpenLink = [](const std::string& url) { ExternalLinks::Confirm(url); };
    // RefusalLabel belongs to the economy code and SaveAlert to the save code; these two hooks
    // give them a way to a screen. Both hooks answer with a bool that says whether there was a
    // screen to show the message on.
    RefusalLabel::Show = [](const std::string& text, const engine::Vector3& worldPosition) {
        // Looked up on each call, because no label screen need exist yet when the types are
        // registered, and a pointer kept from then could go stale.
        LabelScreen* labels = LabelScreen::Existing();
        if (labels) labels->SpawnLabel(text, worldPosition, true);
        // False means that no label was spawned, so the caller can tell a refusal that was shown
        // from one the player never saw.
        return labels != nullptr;
    };
    // The first argument is a prefix of translation keys and not text to show. With the prefix
    // "A/B" the alert takes its title from "A/B/Title", its body from "A/B/Description" and its
    // button from "A/B/Button", so a new kind of alert needs all three entries.
    SaveAlert::Show = [](const std::string& terms, std::function<void()> closed) {
        AlertScreen* alert = AlertScreen::Existing();
        // The same function fills both callback arguments of the alert, so whichever of the two
        // the alert calls, the caller's closed runs.
        if (alert)
            alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, Localization::GetTranslation(terms + "/Title"),
                        Localization::GetTranslation(terms + "/Description"),
                        Localization::GetTranslation(terms + "/Button"), closed, closed);
        // On false the closed function has not been called and will not be, since nothing kept it.
        // A caller that waits for it has to carry on by itself in that case.
        return alert != nullptr;
    };
    // Has to be a reference: the lines below must change the runtime's own registry, not a copy of
    // it.
    engine::ComponentRegistry& components = runtime.Components();
    // Each string below repeats the name of its class, so a renamed class needs its string, and
    // the data that uses it, changed together. Some of these class names, such as FadeScreen,
    // HUDScreen, LabelScreen and WorldIconScreen, also have a header directly under game/ui, while
    // the includes above take those from its subfolders. Two definitions of one class in the same
    // source file do not compile, so do not include both.
    components.Register<FadeScreen>("FadeScreen");
    components.Register<LocalizedText>("LocalizedText");
    components.Register<BugReportScreen>("BugReportScreen");
    // The spelling with "Nummer" is part of the registered name, and scene data has to use it
    // exactly so.
    components.Register<BuildNummerComponent>("BuildNummerComponent");
    components.Register<ExternalLinkComponent>("ExternalLinkComponent");
    components.Register<HyperlinkOpenerComponent>("HyperlinkOpenerComponent");
    // List items are registered as well as the screens that hold them, because an item's template
    // can be a node in the scene data with its own component. EncyclopediaScreen, for one, binds
    // its hidden row and polaroid in this way.
    components.Register<GenericJobStartScreen>("GenericJobStartScreen");
    components.Register<GenericJobStartScreenCharacterItem>("GenericJobStartScreenCharacterItem");
    components.Register<JobProgressScreen>("JobProgressScreen");
    components.Register<RaidStartScreen>("RaidStartScreen");
    components.Register<RaidNodeStatusScreen>("RaidNodeStatusScreen");
    components.Register<ResourceConverterScreen>("ResourceConverterScreen");
    components.Register<ResourceConverterSlotItem>("ResourceConverterSlotItem");
    components.Register<SeedScreen>("SeedScreen");
    components.Register<SeedScreenItem>("SeedScreenItem");
    components.Register<StaticEntitySelectedScreen>("StaticEntitySelectedScreen");
    components.Register<WaterTreeScreen>("WaterTreeScreen");
    components.Register<FruitTreeScreen>("FruitTreeScreen");
    components.Register<PioneerTreeScreen>("PioneerTreeScreen");
    components.Register<RetireTreeScreen>("RetireTreeScreen");
    components.Register<UpgradeScreen>("UpgradeScreen");
    components.Register<WaterScreen>("WaterScreen");
    // The lines are grouped by feature rather than by folder: InventorySizeWidget comes from the
    // hud folder, the other three inventory types from screens.
    components.Register<InventoryDeleteWidget>("InventoryDeleteWidget");
    components.Register<InventorySizeWidget>("InventorySizeWidget");
    components.Register<InventoryScreen>("InventoryScreen");
    components.Register<InventoryScreenItem>("InventoryScreenItem");
    components.Register<StoreScreen>("StoreScreen");
    components.Register<StoreScreenItem>("StoreScreenItem");
    components.Register<OrderScreen>("OrderScreen");
    components.Register<OrderScreenItem>("OrderScreenItem");
    components.Register<UnlockFactScreen>("UnlockFactScreen");
    components.Register<AchievementsScreen>("AchievementsScreen");
    components.Register<NewsfeedScreen>("NewsfeedScreen");
    components.Register<NewsfeedLinkText>("NewsfeedLinkText");
    components.Register<AchievementItem>("AchievementItem");
    components.Register<DecorationScreen>("DecorationScreen");
    components.Register<DecorationScreenItem>("DecorationScreenItem");
    components.Register<DecorationPlacementScreen>("DecorationPlacementScreen");
    components.Register<DecorationDragArrowScreen>("DecorationDragArrowScreen");
    components.Register<SettingsScreen>("SettingsScreen");
    components.Register<LanguagesScreen>("LanguagesScreen");
    components.Register<LanguageButtonItem>("LanguageButtonItem");
    components.Register<LanguageDropdown>("LanguageDropdown");
    components.Register<ScreenTemplate>("ScreenTemplate");
    components.Register<HUDScreen>("HUDScreen");
    components.Register<RainWidget>("RainWidget");
    components.Register<InventoryButtonScreen>("InventoryButtonScreen");
    components.Register<HardCurrencyScreen>("HardCurrencyScreen");
    components.Register<ExperienceScreen>("ExperienceScreen");
    components.Register<LevelUpScreen>("LevelUpScreen");
    components.Register<UIEffectsScreen>("UIEffectsScreen");
    components.Register<UIEffectsScreenItem>("UIEffectsScreenItem");
    components.Register<CollectableScreen>("CollectableScreen");
    components.Register<InventoryCountScreen>("InventoryCountScreen");
    components.Register<InventoryItemCounter>("InventoryItemCounter");
    // One include, UtilityBarWidget.h, stands for the widget and its five item classes; there is
    // no include named after an item. Each of the six still needs its own line, since Register
    // takes one class and one name.
    components.Register<UtilityBarWidget>("UtilityBarWidget");
    components.Register<UtilityBarWidgetCharacterItem>("UtilityBarWidgetCharacterItem");
    components.Register<UtilityBarWidgetJobItem>("UtilityBarWidgetJobItem");
    components.Register<UtilityBarWidgetRaidItem>("UtilityBarWidgetRaidItem");
    components.Register<UtilityBarWidgetOrdererItem>("UtilityBarWidgetOrdererItem");
    components.Register<UtilityBarWidgetWorldOrderItem>("UtilityBarWidgetWorldOrderItem");
    components.Register<RewardItem>("RewardItem");
    components.Register<ItemRewardItem>("ItemRewardItem");
    components.Register<ImageTextWidget>("ImageTextWidget");
    components.Register<DraggableItemWidget>("DraggableItemWidget");
    components.Register<DraggableItemInfoWidget>("DraggableItemInfoWidget");
    components.Register<CharacterAssignWidgetDraggable>("CharacterAssignWidgetDraggable");
    components.Register<AlertWidget>("AlertWidget");
    // Registering makes the type known but creates no screen. The refusal hook above keeps
    // answering false until a LabelScreen exists, and the save alert hook likewise depends on an
    // AlertScreen.
    components.Register<LabelScreen>("LabelScreen");
    components.Register<LabelScreenItem>("LabelScreenItem");
    components.Register<AlertScreen>("AlertScreen");
    components.Register<PendingScreen>("PendingScreen");
    components.Register<BuyWithHardCurrencyScreen>("BuyWithHardCurrencyScreen");
    // The screen and its six icon classes are separate names, so data can choose the kind of icon
    // by name. A new kind of icon needs a line of its own here.
    components.Register<WorldIconScreen>("WorldIconScreen");
    components.Register<GenericWorldIcon>("GenericWorldIcon");
    components.Register<JobStatusWorldIcon>("JobStatusWorldIcon");
    components.Register<OrderWorldIcon>("OrderWorldIcon");
    components.Register<RaidNodeWorldIcon>("RaidNodeWorldIcon");
    components.Register<RaidWorldIcon>("RaidWorldIcon");
    components.Register<WaterWorldIcon>("WaterWorldIcon");
    components.Register<WorldTutorialScreen>("WorldTutorialScreen");
    components.Register<WorldTutorialArrowComponent>("WorldTutorialArrowComponent");
    components.Register<InventoryTutorialArrowComponent>("InventoryTutorialArrowComponent");
    components.Register<AnimatedWidget>("AnimatedWidget");
    components.Register<AnimatedButton>("AnimatedButton");
    components.Register<AnimatedToggle>("AnimatedToggle");
    components.Register<AnimatedTab>("AnimatedTab");
    // No include above carries this class's name; it arrives through one of the other widget
    // headers, so take care when removing an include that looks unneeded.
    components.Register<AnimatedTabGroup>("AnimatedTabGroup");
    components.Register<TabComponent>("TabComponent");
    components.Register<CanvasScaleToDevice>("CanvasScaleToDevice");
    components.Register<ScaleToFit>("ScaleToFit");
    components.Register<DropdownWithTitle>("DropdownWithTitle");
    components.Register<DragHandler>("DragHandler");
    components.Register<ImageSpriteSwitchComponent>("ImageSpriteSwitchComponent");
    components.Register<AnimatedIntText>("AnimatedIntText");
    components.Register<AnimatedIntTextDelta>("AnimatedIntTextDelta");
    components.Register<AnimatedNumber>("AnimatedNumber");
    components.Register<AnimatedFiller>("AnimatedFiller");
    components.Register<ImageWidget>("ImageWidget");
    components.Register<ToggleImageItem>("ToggleImageItem");
    components.Register<RewardWidget>("RewardWidget");
    components.Register<JobCountdownWidget>("JobCountdownWidget");
    components.Register<JobTimerWidget>("JobTimerWidget");
    // These two are assets and not components, so they go into the other registry; entered among
    // the components, they would not be found as asset types.
    runtime.AssetTypes().Register<IconGlyphTable>("IconGlyphTable");
    runtime.AssetTypes().Register<TextStyleLibrary>("TextStyleLibrary");
    // These three features keep their own lists. They must get the same runtime, or their types
    // would end up in a different registry from the ones above.
    RegisterQuestScreenTypes(runtime);
    // Adds the encyclopedia's seven components to the same component registry; a new one belongs
    // in that function, not in the list above.
    RegisterEncyclopediaTypes(runtime);
    RegisterShopTypes(runtime);
}

}  // namespace canopy
