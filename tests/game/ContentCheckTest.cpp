// Checks the real content folder: every asset loads without an authoring
// error, and the authored economy holds together.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AssetReferences.h"
#include "game/core/startup/GameTypes.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/services/AnalyticsConfiguration.h"
#include "game/services/Localization.h"
#include "game/services/LocalizationTerms.h"
#include "game/goals/DailyQuestMaker.h"
#include "game/goals/QuestType.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/ui/widgets/IconGlyphTable.h"
#include "game/ui/worldicons/RaidNodeWorldIcon.h"
#include "game/world/CharacterType.h"
#include "game/world/IFactable.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/ContentAudit.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::ItemType;

// The first recipe cycle found, as the names along it ("A -> B -> A"), or
// empty. Recipes are walked depth first; an item met again while its own
// recipe is being walked closes a cycle.
std::string FindRecipeCycle(const std::vector<const ItemType*>& itemTypes) {
    // An item without a mark has not been met. Walking means it is on the current path, Done that
    // its whole recipe was walked without finding a cycle.
    enum class Mark { Walking, Done };
    std::map<const ItemType*, Mark> marks;
    std::vector<const ItemType*> path;
    std::string cycle;
    // A lambda cannot name itself, so it is handed in as self. True means a cycle was found and
    // its text is in cycle; the callers then return at once and leave path as it is.
    const auto walk = [&](const auto& self, const ItemType* itemType) -> bool {
        if (const auto found = marks.find(itemType); found != marks.end()) {
            // Reached again by another way, as milk is through both cake and egg: a shared
            // ingredient, whose recipe needs no second walk.
            if (found->second == Mark::Done) return false;
            // Starts at the item's own place on the path, leaving out what led to the cycle: with
            // Cake, Bread, Crumbs on the path and Bread met again, the text is Bread -> Crumbs ->
            // Bread.
            for (auto it = std::find(path.begin(), path.end(), itemType); it != path.end(); ++it)
                cycle += (*it)->Name() + " -> ";
            cycle += itemType->Name();
            return true;
        }
        // Marked before its children are walked, or a cycle back to it would not be seen and the
        // walk would not end.
        marks[itemType] = Mark::Walking;
        path.push_back(itemType);
        for (const auto& child : itemType->ChildItems)
            if (child.itemType && self(self, child.itemType)) return true;
        // Taken off the path as it becomes Done, so the path holds just the items still marked
        // Walking.
        path.pop_back();
        marks[itemType] = Mark::Done;
        return false;
    };
    // Started from each item, since recipes need not hang together. The marks are shared, so an
    // item finished from one start is passed over in the next.
    for (const ItemType* itemType : itemTypes)
        if (walk(walk, itemType)) return cycle;
    return {};
}

// Loads the whole content folder for each test, with the game's own types registered in a real
// runtime. Tests pick their assets out of the loaded list with AllOf, or ask the database for one
// by path.
class ContentCheck : public ::testing::Test {
protected:
    // The order matters: globals left by an earlier test are cleared before the runtime exists,
    // and the game's types are registered before the loading, which needs them to build the
    // assets.
    ContentCheck() {
        testing_support::ResetGameGlobals();
        engine::RuntimeOptions options;
        options.contentRoot = CANOPY_CONTENT_DIR;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        canopy::RegisterGameTypes(*runtime);
        database = std::make_unique<engine::AssetDatabase>(std::filesystem::path(CANOPY_CONTENT_DIR) / "Resources",
                                                           runtime->AssetTypes());
        assets = database->LoadEverything();
    }
    // The database was built on the runtime's asset types, so it goes before the runtime; the
    // globals are cleared last, for the test that follows.
    ~ContentCheck() override {
        database.reset();
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    template <class T> std::vector<const T*> AllOf() const {
        std::vector<const T*> found;
        for (const engine::Asset* asset : assets)
            if (const T* typed = dynamic_cast<const T*>(asset)) found.push_back(typed);
        return found;
    }

    // In place before the constructor body runs, so it holds what the loading logged.
    engine::MemoryLogSink sink;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::AssetDatabase> database;
    std::vector<const engine::Asset*> assets;
};

TEST_F(ContentCheck, EveryAssetLoadsWithoutAuthoringErrors) {
    std::string errors;
    for (const auto& entry : sink.Entries())
        if (entry.level == engine::LogLevel::Error) errors += "\n  " + entry.message;
    // The count decides; the logged messages are there to say what went wrong.
    EXPECT_EQ(database->ErrorCount(), 0u) << errors;
    // An empty folder would load without errors as well.
    EXPECT_FALSE(assets.empty());
}

TEST_F(ContentCheck, RecipesHaveNoCycles) {
    const auto items = AllOf<ItemType>();
    ASSERT_FALSE(items.empty());
    const std::string cycle = FindRecipeCycle(items);
    EXPECT_TRUE(cycle.empty()) << "recipe cycle: " << cycle;
}

TEST_F(ContentCheck, TheEconomyIsComplete) {
    const auto items = AllOf<ItemType>();
    const auto hardCurrency = std::find_if(items.begin(), items.end(), [](const ItemType* item) {
        return item->ResourcePath() == "Items/HardCurrency";
    });
    ASSERT_NE(hardCurrency, items.end()) << "the game cannot run without Items/HardCurrency";
    // The guid is fixed as well as the path: an asset made anew under this path with another guid
    // fails here.
    EXPECT_EQ((*hardCurrency)->Guid(), "6f1c2a9e-3d4b-4f6a-9b1e-5a7c8d2e4f10");

    const auto* settings = dynamic_cast<const canopy::InventorySettings*>(database->Load("InventorySettings"));
    ASSERT_NE(settings, nullptr);
    // Seeded with None, so that pool needs settings even if no item is in it.
    std::set<canopy::Inventory::InventoryType> pools = {canopy::Inventory::InventoryType::None};
    for (const ItemType* item : items) {
        pools.insert(item->InventoryType);
        for (const auto& child : item->ChildItems) EXPECT_GT(child.amount, 0) << item->Name() << " recipe";
        EXPECT_GE(item->HardCurrencyValue(), 1) << item->Name() << " would be free to buy";
    }
    for (canopy::Inventory::InventoryType pool : pools)
        EXPECT_NE(settings->GetDataForType(pool), nullptr)
            << "no inventory settings for the pool " << canopy::Inventory::ToString(pool);

    const auto* library = dynamic_cast<const canopy::ExperienceLibrary*>(database->Load("ExperienceLibrary"));
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(library->Levels.empty());
    // With 3 entries this compares levels 2, 3 and 4, each with the one before; level 1 has none
    // before it and serves as the base.
    for (int level = 2; level <= static_cast<int>(library->Levels.size()) + 1; ++level)
        EXPECT_GT(library->ExperienceNeededForLevel(level), library->ExperienceNeededForLevel(level - 1))
            << "the need of level " << level << " does not rise";

    const auto* balancing = dynamic_cast<const canopy::HardCurrencyBalancing*>(database->Load("HardCurrencyBalancing"));
    ASSERT_NE(balancing, nullptr);
    EXPECT_EQ(balancing->StartUpHardCurrency, 25);
    EXPECT_GT(balancing->FactablesCollectionReward, 0);
}

// Every item, character and animal has an icon of its own: a glyph the icon
// table names for its sprite, which the colour emoji font draws, and no two
// of them alike.
TEST_F(ContentCheck, EveryItemCharacterAndAnimalHasAGlyphOfItsOwnThatTheFontDraws) {
    const auto* table = dynamic_cast<const canopy::IconGlyphTable*>(database->Load("IconGlyphs"));
    ASSERT_NE(table, nullptr) << "Resources/IconGlyphs.json is missing";
    engine::ColorGlyphs& font = runtime->Ui().Glyphs();
    // Fails rather than skips: without the font the check can say nothing about the icons.
    ASSERT_TRUE(font.IsAvailable()) << "the icons need the colour emoji font: install fonts-noto-color-emoji (scripts/setup)";
    std::vector<std::pair<std::string, std::string>> icons;  // asset, sprite
    for (const auto* item : AllOf<ItemType>()) icons.emplace_back(item->ResourcePath(), item->Sprite);
    for (const auto* character : AllOf<canopy::CharacterType>()) icons.emplace_back(character->ResourcePath(), character->Icon);
    for (const auto* animal : AllOf<canopy::AnimalType>()) icons.emplace_back(animal->ResourcePath(), animal->sprite);
    ASSERT_GT(icons.size(), 20u);
    std::map<std::string, std::string> owners;  // glyph -> asset
    for (const auto& [asset, sprite] : icons) {
        const std::string& glyph = table->GlyphOf(sprite);
        EXPECT_FALSE(glyph.empty()) << asset << ": IconGlyphs names no glyph for its sprite '" << sprite << "'";
        // Without this, a second asset with no glyph would also be reported as looking like the
        // first.
        if (glyph.empty()) continue;
        EXPECT_TRUE(font.Holds(glyph)) << asset << ": the font has no glyph '" << glyph << "'";
        // emplace leaves an existing entry alone and returns it with fresh false, so the message
        // can name the asset that held the glyph first.
        const auto [owner, fresh] = owners.emplace(glyph, asset);
        EXPECT_TRUE(fresh) << asset << " looks like " << owner->second << " ('" << glyph << "')";
    }
    // Takes in the table's entries that no item, character or animal uses.
    for (const auto& entry : table->Glyphs)
        EXPECT_TRUE(font.Holds(entry.Glyph)) << entry.Sprite << ": the font has no glyph '" << entry.Glyph << "'";
}

// Every term that content or code names has a text in every language's
// table; code names its terms as string literals (see ContentAudit).
// The node icon's crew is authored, so it is held here to who really clears
// the raids' opponents.
TEST_F(ContentCheck, TheRaidNodeIconPicturesWhoeverClearsARaidOpponent) {
    std::set<std::string> clearers;
    for (const canopy::RaidUnitEntityType* unit : AllOf<canopy::RaidUnitEntityType>()) {
        // A unit without a clear job, or a job without a character, adds nobody.
        const canopy::CharacterType* character = unit->ClearJobType ? unit->ClearJobType->Character() : nullptr;
        if (character) clearers.insert(character->Icon);
    }
    // Two empty sets would be equal, so the comparison below needs at least one clearer.
    ASSERT_FALSE(clearers.empty());
    runtime->Scenes().CreateScene("TemplateCheck");
    engine::SceneObject* screen = runtime->Templates().Instantiate("Screens/WorldIconScreen", nullptr);
    ASSERT_NE(screen, nullptr);
    engine::SceneObject* icon = screen->FindByPath("Icons/RaidNodeIcon");
    ASSERT_NE(icon, nullptr);
    const std::vector<std::string> sprites = icon->GetComponent<canopy::RaidNodeWorldIcon>()->CharacterSprites();
    // As sets the order does not count, but neither do repeats: A, A, B equals {A, B}, and it is
    // the size check after it that sees 3 against 2.
    EXPECT_EQ(std::set<std::string>(sprites.begin(), sprites.end()), clearers);
    EXPECT_EQ(sprites.size(), clearers.size()) << "each once";
}

TEST_F(ContentCheck, EveryTermHasATranslationInEveryLanguage) {
    const auto languages = canopy::Localization::AllLanguages();
    ASSERT_GE(languages.size(), 2u) << "Texts/Languages.json lists the languages";
    for (const auto& language : languages)
        EXPECT_FALSE(canopy::Localization::TableOf(language.Name).empty())
            << "Texts/" << language.Name << ".json is missing or empty";
    testing_support::ContentAudit audit(CANOPY_CONTENT_DIR);
    // The code has to be scanned before TermFaults() is asked, or terms named only in code would
    // go unchecked.
    audit.ScanCode(CANOPY_SOURCE_DIR, {"game", "app"});
    EXPECT_EQ(testing_support::ContentAudit::Lines(audit.TermFaults()), "");
}

// The content can be played through: every key something needs is set by
// something that can happen, and whatever a quest, an order or a recipe asks
// for can be had by the level and the step of the quest line that asks.
TEST(ContentPlayability, EveryNeededKeyIsSetAndEveryAskedItemCanBeHadByThen) {
    testing_support::ContentAudit audit(CANOPY_CONTENT_DIR);
    // Load errors come first, as a file that did not load cannot be judged by the two checks after
    // it; EXPECT still lets all three report.
    EXPECT_EQ(testing_support::ContentAudit::Lines(audit.LoadErrors()), "");
    EXPECT_EQ(testing_support::ContentAudit::Lines(audit.KeyFaults()), "");
    EXPECT_EQ(testing_support::ContentAudit::Lines(audit.ItemFaults()), "");
}

// Our analytics keep their events on the device: the configuration we ship
// reads cleanly and holds no keys, endpoints or secret.
TEST_F(ContentCheck, TheAnalyticsConfigurationHoldsNoKeysOrSecret) {
    const auto configuration =
        canopy::AnalyticsConfiguration::Load(std::filesystem::path(CANOPY_CONTENT_DIR) / "Resources");
    // Empty fields mean something only if the file was really read, so that is checked before
    // them.
    EXPECT_TRUE(configuration.FromResource) << "Resources/analytics_configuration.xml is missing or unreadable";
    EXPECT_EQ(configuration.EnvironmentKeyDev, "");
    EXPECT_EQ(configuration.EnvironmentKeyLive, "");
    EXPECT_EQ(configuration.CollectUrl, "");
    EXPECT_EQ(configuration.EngageUrl, "");
    EXPECT_EQ(configuration.HashSecret, "");
}

// The term scan itself, on a small file of its own.
TEST(ContentCheckTerms, FindsTermsInFieldsNestedRecordsAndDerivedPatterns) {
    // One case of each kind: a title that brings a derived description, a list inside a nested
    // record with an empty text that must be left out, a nested job whose root Grow yields four
    // terms, and a sound path that is no term.
    const nlohmann::json data = {{"$type", "CharacterType"},
                                 {"Title", "Characters/Coco"},
                                 {"Orders", {{{"descriptions", {"Orders/A", ""}}}}},
                                 {"Jobs", {{{"$type", "JobType"}, {"LocalizationTermRoot", "Grow"}}}},
                                 {"Sound", "event:/x"}};
    auto terms = canopy::LocalizationTerms::TermsIn(data);
    std::sort(terms.begin(), terms.end());
    EXPECT_EQ(terms,
              (std::vector<std::string>{"Characters/Coco", "Characters/Coco/Description", "Jobs/Grow/Progress/Description",
                                        "Jobs/Grow/Progress/Title", "Jobs/Grow/Start/Description",
                                        "Jobs/Grow/Start/Title", "Orders/A"}));
}

TEST_F(ContentCheck, EveryQuestAsksSomethingPaysSomethingAndFollowsQuestsThatExist) {
    const auto quests = AllOf<canopy::QuestType>();
    EXPECT_GE(quests.size(), 20u);
    for (const canopy::QuestType* quest : quests) {
        EXPECT_FALSE(quest->Requirements().empty()) << quest->Name() << " would be skipped at once";
        EXPECT_NE(quest->Reward.itemType, nullptr) << quest->Name();
        EXPECT_GT(quest->Reward.amount, 0) << quest->Name();
        for (const canopy::QuestType* dependency : quest->dependencies)
            EXPECT_NE(dependency, nullptr) << quest->Name() << " follows a quest that does not exist";
    }
}

TEST_F(ContentCheck, TheDailyQuestFindsFourItemsToAskForFromLevelFour) {
    // An empty world is enough: the target value and the items' availability take no world as an
    // argument, so the level set below reaches them through the instance.
    auto world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{},
                                                 std::vector<std::shared_ptr<canopy::StaticEntity>>{});
    canopy::World::SetInstance(world);
    for (int level : {4, 8, 15}) {
        world->ExperienceLevel = level;
        const int target = canopy::DailyQuestMaker::TargetValue();
        int fitting = 0;
        for (const ItemType* item : ItemType::All()) {
            const int value = item->HardCurrencyValue();
            // An item counts when it is available at this level, not shut out of the daily quest,
            // and worth between 1 and the target; the bool adds 0 or 1.
            fitting += item->IsAvailable() && item->IncludeInDailyQuest && value >= 1 && value <= target;
        }
        EXPECT_GE(fitting, 4) << "at level " << level << " the daily quest repeats its items";
    }
    const auto* references = canopy::AssetReferences::Instance();
    ASSERT_NE(references, nullptr);
    EXPECT_NE(references->DailyQuestReward.itemType, nullptr);
    EXPECT_GT(references->DailyQuestReward.amount, 0);
    EXPECT_FALSE(references->RaidsUnlockedKey.IsEmpty());
}

// The cycle check itself, on a small fixture of its own.
TEST(ContentCheckRecipes, FindsACycleAndNamesItsItemsButNotASharedIngredient) {
    testing_support::GameTestRuntime t;
    int next = 0;
    std::map<std::string, std::string> guids;
    // The guids are made before the items, since Bread names Crumbs before Crumbs is added. The
    // number is padded to 12 digits, which gives a guid of 36 characters that fits the buffer with
    // its closing null.
    for (const char* name : {"Bread", "Crumbs", "Cake", "Egg", "Milk"}) {
        char guid[40];
        std::snprintf(guid, sizeof guid, "cccccccc-0000-4000-8000-%012d", ++next);
        guids[name] = guid;
    }
    // Names in a recipe must be in the list above: operator[] would quietly make an empty guid for
    // another.
    const auto item = [&](const std::string& name, std::vector<std::string> recipe) {
        nlohmann::json children = nlohmann::json::array();
        for (const std::string& child : recipe) children.push_back({{"itemType", guids[child]}, {"amount", 1}});
        t.AddResource("Items/" + name, {{"$type", "ItemType"}, {"guid", guids[name]}, {"ChildItems", children}});
    };
    item("Bread", {"Crumbs"});
    item("Crumbs", {"Bread"});
    // Milk is reached twice, which is no cycle.
    item("Cake", {"Egg", "Milk"});
    item("Egg", {"Milk"});
    item("Milk", {});
    const auto items = ItemType::All();
    // The text starts with the item walked first, so this also counts on All() giving Bread before
    // Crumbs.
    EXPECT_EQ(FindRecipeCycle(items), "Bread -> Crumbs -> Bread");

    std::vector<const ItemType*> baking;
    for (const ItemType* itemType : items)
        if (itemType->Name() != "Bread" && itemType->Name() != "Crumbs") baking.push_back(itemType);
    // Cake, Egg and Milk are three; the fourth item comes with the test runtime.
    ASSERT_EQ(baking.size(), 4u);
    EXPECT_EQ(FindRecipeCycle(baking), "");
}

}  // namespace

namespace {

// Every scene and template file builds without an authoring error: known
// component types, resolvable guids and paths.
TEST(ContentSceneCheck, EverySceneAndTemplateBuildsWithoutAuthoringErrors) {
    testing_support::ResetGameGlobals();
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    engine::Runtime runtime(std::move(options));
    canopy::RegisterGameTypes(runtime);
    engine::MemoryLogSink sink;

    const std::filesystem::path root(CANOPY_CONTENT_DIR);
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Scenes"))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        // The load is asked for here and has to be done after the one frame that follows. The
        // unload gets a frame as well, before the next scene is loaded.
        auto load = runtime.Scenes().LoadSceneAsync(name);
        runtime.RunFrame(1.0f / 60.0f);
        EXPECT_TRUE(load->Succeeded()) << name;
        runtime.Scenes().UnloadSceneAsync(name);
        runtime.RunFrame(1.0f / 60.0f);
    }
    runtime.Scenes().CreateScene("TemplateCheck");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Templates")) {
        if (entry.path().extension() != ".json") continue;
        // Templates are named by their path below Templates without the ending:
        // Templates/Screens/HUDScreen.json is Screens/HUDScreen.
        const std::string path = std::filesystem::relative(entry.path(), root / "Templates").replace_extension().string();
        EXPECT_NE(runtime.Templates().Instantiate(path, nullptr), nullptr) << path;
    }
    std::string errors;
    for (const auto& entry : sink.Entries())
        if (entry.level == engine::LogLevel::Error) errors += "\n  " + entry.message;
    EXPECT_TRUE(errors.empty()) << errors;
    testing_support::ResetGameGlobals();
}

}  // namespace

namespace {

// The HUD's rain countdown waits for rain to be unlocked instead of showing
// a clock that stands still.
TEST(ContentSceneCheck, TheRainCountdownShowsOnlyOnceRainIsUnlocked) {
    testing_support::ResetGameGlobals();
    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    engine::Runtime runtime(std::move(options));
    canopy::RegisterGameTypes(runtime);
    // A new world with no progression keys set, so rain starts out locked.
    auto world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{},
                                                 std::vector<std::shared_ptr<canopy::StaticEntity>>{});
    canopy::World::SetInstance(world);
    runtime.Scenes().CreateScene("Game");
    engine::SceneObject* hud = runtime.Templates().Instantiate("Screens/HUDScreen", nullptr);
    ASSERT_NE(hud, nullptr);
    engine::SceneObject* rain = hud->FindByPath("Rain");
    ASSERT_NE(rain, nullptr);
    hud->SetActive(true);  // as when the HUD first shows
    runtime.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(rain->ActiveSelf());

    const auto* references = canopy::AssetReferences::Instance();
    ASSERT_NE(references, nullptr);
    world->Progression.SetKey(references->RainUnlockedKey);
    // No frame is run in between: setting the key has to show the countdown by itself.
    EXPECT_TRUE(rain->ActiveSelf());
    // The instance is shared by the whole process, so it is cleared for the tests after this one.
    canopy::World::SetInstance(nullptr);
    testing_support::ResetGameGlobals();
}

}  // namespace
