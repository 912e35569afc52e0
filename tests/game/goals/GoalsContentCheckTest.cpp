// Checks the real content's achievements and fact collections: every
// achievement is on the screen's list once and pays something at each tier,
// every animal is in exactly one collection, and every term they show has a
// text in each language.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameTypes.h"
#include "game/creatures/AnimalType.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AchievementType.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesLibrary.h"
#include "game/services/Localization.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// Loads the shipped content through a real runtime and checks it for mistakes that would otherwise
// show up only in play. The constructor builds a clean runtime for each test, and the tests then
// walk the achievement and fact libraries and compare them with the assets found. Terms gathers
// the texts those assets refer to, so that the language test can look up each one. Adding content
// can fail these checks on purpose, as some of them fix the expected counts.
class GoalsContentCheck : public ::testing::Test {
protected:
    // Global state is cleared first, so nothing from an earlier test leaks in. The game's types
    // are registered before any test loads an asset.
    GoalsContentCheck() {
        testing_support::ResetGameGlobals();
        Localization::Reset();
        engine::RuntimeOptions options;
        options.contentRoot = CANOPY_CONTENT_DIR;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
        RegisterGameTypes(*runtime);
    }
    // The language goes back to the default for later tests, and the runtime is destroyed before
    // the globals are reset.
    ~GoalsContentCheck() override {
        Localization::SetLanguage(Localization::DEFAULT_LANGUAGE);
        Localization::Reset();
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    // The terms the goals show.
    std::vector<std::string> Terms() const {
        std::vector<std::string> terms;
        for (const AchievementType* type : AchievementLibrary::Instance()->List)
            if (type) terms.insert(terms.end(), {type->Title, type->Description, type->CompletedSuffix});
        for (const AnimalType* animal : AnimalType::All()) {
            terms.push_back(animal->NameKey);
            terms.push_back(animal->LatinNameKey());
            terms.insert(terms.end(), animal->FactTerms().begin(), animal->FactTerms().end());
        }
        return terms;
    }

    // Held by pointer so that the destructor can end it at a chosen point rather than after its
    // body.
    std::unique_ptr<engine::Runtime> runtime;
};

// The sets find achievements missing on either side but hide repeats: a list of X, X, Y equals the
// set X, Y. Comparing the sizes, 3 against 2, catches that.
TEST_F(GoalsContentCheck, EveryAchievementIsListedOnceAndPaysAtEachTier) {
    const AchievementLibrary* library = AchievementLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const auto authored = runtime->Assets().LoadAll<AchievementType>(AchievementType::RESOURCE_FOLDER);
    EXPECT_EQ(std::set<const AchievementType*>(library->List.begin(), library->List.end()),
              std::set<const AchievementType*>(authored.begin(), authored.end()));
    EXPECT_EQ(library->List.size(), authored.size()) << "an achievement is listed twice";
    for (const AchievementType* type : authored) {
        EXPECT_FALSE(type->ProgressRewards.empty()) << type->Name() << " has no tier";
        for (const auto& tier : type->ProgressRewards) {
            EXPECT_GT(tier.AdditionalProgressNeeded, 0) << type->Name();
            // Only zero is refused; a negative count is a valid entry.
            EXPECT_NE(tier.Uses, 0) << type->Name() << ": an entry that makes no tier";
            EXPECT_NE(tier.Reward.itemType, nullptr) << type->Name();
            EXPECT_GT(tier.Reward.amount, 0) << type->Name();
        }
    }
}

TEST_F(GoalsContentCheck, EveryAnimalIsInExactlyOneCollection) {
    std::map<const AnimalType*, int> memberships;
    for (const FactablesCollection* collection : FactablesLibrary::All()) {
        EXPECT_FALSE(collection->animalTypes.empty()) << collection->Name() << " would pay for nothing";
        // The map starts a new animal at 0, so the first membership makes it 1.
        for (const AnimalType* animal : collection->animalTypes) ++memberships[animal];
    }
    // These totals, like the number of animals below, must be raised when content is added.
    EXPECT_EQ(FactablesLibrary::All().size(), 2u);
    const auto animals = AnimalType::All();
    EXPECT_EQ(animals.size(), 8u);
    for (const AnimalType* animal : animals) {
        // An animal in no collection is inserted here with 0 and fails. After the loop every
        // animal is a key, so a larger map means a collection holds something else.
        EXPECT_EQ(memberships[animal], 1) << animal->Name();
        EXPECT_GT(animal->factsAmount, 0) << animal->Name();
    }
    EXPECT_EQ(memberships.size(), animals.size()) << "a collection names something that is no animal";
}

// The language is switched before the lookups, and each missing text is reported with its language
// and term, so one run lists all the gaps.
TEST_F(GoalsContentCheck, EveryTermTheGoalsShowHasATextInEachLanguage) {
    for (const char* language : {"English", "German"}) {
        Localization::SetLanguage(language);
        for (const std::string& term : Terms())
            EXPECT_TRUE(Localization::HasTranslation(term)) << language << ": " << term;
    }
}

}  // namespace
