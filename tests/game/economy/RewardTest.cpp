/*
 * Checks item rewards, experience rewards, bundles of both and family steps, from reading their
 * authored JSON to paying them into the world. Reading has two stages: a reader fills in plain
 * values and notes each guid, and the asset pointers are set only when its references are
 * resolved, so tests look at those pointers afterwards. Paying goes through the current world
 * instance; tests that clear it expect an error in the log instead of a payment. Fig and nut share
 * one inventory pool of 10, which decides whether a reward fits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/FamilyProgressionReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/RewardCollection.h"
#include "game/economy/EconomyFixture.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"
#include "tests/support/HeardSounds.h"

namespace {

using canopy::ExperienceReward;
using canopy::IReward;
using canopy::ItemReward;
using canopy::ItemSource;
using canopy::ItemType;
using canopy::RewardCollection;

using RecordingAudio = testing_support::HeardSounds;

class RewardTest : public economy_test::EconomyFixture {
protected:
    // The first pool holds 10 units, the number the fit tests are built on: 10 nuts leave no room
    // for a fig, and 11 figs do not fit even when it is empty. Changing it means changing those
    // amounts too.
    void SetUp() override {
        EconomyFixture::SetUp();
        Settings({Pool("Backpack", 10, 0, false), Pool("None", 0, 0, true)});
        fig = Item("Fig", {{"Sprite", "Icons/Fig"}});
        nut = Item("Nut");
    }

    // Registers a character type under a new guid and loads it. The guid is what the authored
    // steps refer to; the name is what failure messages print.
    const canopy::CharacterType* Character(const std::string& name) {
        t.AddResource("Characters/" + name, {{"$type", "CharacterType"}, {"guid", NextGuid()}});
        return t.runtime->Assets().Load<canopy::CharacterType>("Characters/" + name);
    }

    const ItemType* fig = nullptr;
    const ItemType* nut = nullptr;
};

TEST_F(RewardTest, TheKindsOfReward) {
    // Experience has no sprite of its own and takes its icon from this shared asset, so it must be
    // registered before Sprite is asked.
    t.AddResource("AssetReferences", {{"$type", "AssetReferences"}, {"guid", NextGuid()}, {"ExperienceIcon", "Icons/Star"}});
    ItemReward item(fig, 3, ItemSource::Rain);
    ExperienceReward experience(40);

    EXPECT_EQ(item.Sprite(), "Icons/Fig");
    EXPECT_EQ(experience.Sprite(), "Icons/Star");
    EXPECT_FALSE(item.ForceGroup());
    // Grouping is a switch on an item reward and off by default, while an experience reward
    // reports it without being told.
    item.SetForceGroup(true);
    EXPECT_TRUE(item.ForceGroup());
    EXPECT_TRUE(experience.ForceGroup());
    EXPECT_TRUE(item.ShowRewardInJobScreen());
    EXPECT_FALSE(experience.ShowRewardInJobScreen());
    EXPECT_TRUE(experience.IsCollectable());

    // Clone returns the reward interface, so the cast also proves that the copy kept its concrete
    // kind.
    const auto itemCopy = std::dynamic_pointer_cast<ItemReward>(item.Clone());
    ASSERT_NE(itemCopy, nullptr);
    EXPECT_EQ(itemCopy->itemType, fig);
    EXPECT_EQ(itemCopy->amount, 3);
    EXPECT_EQ(itemCopy->Source, ItemSource::Rain);
    itemCopy->SetAmount(9);
    EXPECT_EQ(item.Amount(), 3) << "a clone is its own reward";
    const auto experienceCopy = experience.Clone();
    ASSERT_NE(std::dynamic_pointer_cast<ExperienceReward>(experienceCopy), nullptr);
    EXPECT_EQ(experienceCopy->Amount(), 40);

    item.Collect();
    experience.Collect();
    EXPECT_EQ(world->Inventory.GetAmount(fig), 3);
    // The source travels with the payment into the analytics record. Only the fig leaves a pickup
    // there; the experience goes to the world without one.
    ASSERT_EQ(t.analytics->pickups.size(), 1u);
    EXPECT_EQ(t.analytics->pickups[0].source, ItemSource::Rain);
    EXPECT_EQ(world->Experience, 40);
}

TEST_F(RewardTest, AnItemRewardThatDoesNotFitIsRefusedWithFeedback) {
    // Created before the refusal so that it hears the sound played then.
    auto audio = std::make_shared<RecordingAudio>();
    t.AddResource("AssetReferences", {{"$type", "AssetReferences"}, {"guid", NextGuid()}, {"SoundpathUINegative", "event:/UI/Negative"}});
    // Ten nuts fill the pool that figs use as well, so not even one fig fits. An amount of 0 needs
    // no room and stays collectable.
    world->Inventory.Add(nut, 10, ItemSource::Clear);
    const ItemReward reward(fig, 1, ItemSource::TreeGrow);
    EXPECT_FALSE(reward.IsCollectable());
    EXPECT_TRUE(ItemReward(fig, 0, ItemSource::TreeGrow).IsCollectable());

    engine::MemoryLogSink sink;
    // A refusal gives three signs: an analytics event, the negative sound and a label at the given
    // position, which shows up here as an info line in the log. The sink has to exist before the
    // call to catch it.
    reward.HandleNotCollectable({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(t.analytics->events.back(), "inventoryFull");
    EXPECT_EQ(audio->Played(), std::vector<std::string>{"event:/UI/Negative"});
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "Label at (1.000000, 0.000000, 2.000000)"));

    // Collect does not ask IsCollectable first. It adds what there is room for, here 0 of 1, so
    // callers that must not lose a reward have to check beforehand.
    reward.Collect();
    EXPECT_EQ(world->Inventory.GetAmount(fig), 0) << "paid directly, it is cut to the free space";
}

// Each of the two Collect calls logs one error. IsCollectable answers false without logging, which
// is why the count stays at 2 and not 3.
TEST_F(RewardTest, PayingWithoutAWorldIsAnError) {
    canopy::World::SetInstance(nullptr);
    engine::MemoryLogSink sink;
    ItemReward(fig, 1, ItemSource::Rain).Collect();
    ExperienceReward(5).Collect();
    EXPECT_FALSE(ItemReward(fig, 1, ItemSource::Rain).IsCollectable());
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2u);
}

TEST_F(RewardTest, ReadListFillsEveryPairAndResolvesItsItemType) {
    // The three keys cover a proper list, a value of the wrong type and a key that is absent. Only
    // the wrong type is an error; an absent list is simply empty. The first pair names no source
    // and so reads as Unknown.
    const nlohmann::json data = {{"cost", {Pair(fig, 2), {{"itemType", nut->Guid()}, {"amount", 5}, {"Source", "Story"}}}},
                                 {"wrong", "text"}};
    engine::AssetReader reader("test");
    std::vector<ItemReward> cost, wrong, missing;
    ItemReward::ReadList(data, "cost", reader, cost);
    ItemReward::ReadList(data, "wrong", reader, wrong);
    ItemReward::ReadList(data, "missing", reader, missing);
    EXPECT_EQ(reader.ErrorCount(), 1u) << "the text is no list";
    EXPECT_EQ(reader.PendingReferenceCount(), 2u);
    // Until this call the two guids are only pending. The callback turns each into its loaded
    // asset, and the itemType checks below depend on it.
    reader.ResolveReferences([&](const std::string& guid) { return t.runtime->Assets().FindByGuid(guid); });

    ASSERT_EQ(cost.size(), 2u);
    EXPECT_EQ(cost[0].itemType, fig);
    EXPECT_EQ(cost[0].amount, 2);
    EXPECT_EQ(cost[0].Source, ItemSource::Unknown);
    EXPECT_EQ(cost[1].itemType, nut);
    EXPECT_EQ(cost[1].amount, 5);
    EXPECT_EQ(cost[1].Source, ItemSource::Story);
    EXPECT_TRUE(wrong.empty());
    EXPECT_TRUE(missing.empty());
}

TEST_F(RewardTest, ABundleListsItsItemsThenItsExperience) {
    RewardCollection bundle;
    EXPECT_TRUE(bundle.IsEmpty());
    EXPECT_TRUE(bundle.Rewards().empty());
    bundle.SetItemReward({ItemReward(fig, 2, ItemSource::Rain), ItemReward(nut, 1, ItemSource::Rain)});

    auto rewards = bundle.Rewards();
    ASSERT_EQ(rewards.size(), 2u) << "no experience reward while its amount is 0";
    EXPECT_EQ(rewards[0]->Amount(), 2);
    EXPECT_EQ(rewards[1]->Amount(), 1);

    bundle.SetExperienceReward(ExperienceReward(50));
    rewards = bundle.Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemReward>(rewards[0])->itemType, fig);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemReward>(rewards[1])->itemType, nut);
    ASSERT_NE(std::dynamic_pointer_cast<ExperienceReward>(rewards[2]), nullptr);
    EXPECT_EQ(rewards[2]->Amount(), 50);

    // Rewards builds new objects on each call, so raising this one to 99 leaves the bundle's own
    // amount at 2. To change a bundle, use its setters.
    rewards[0]->SetAmount(99);
    EXPECT_EQ(bundle.ItemRewards()[0].amount, 2) << "fresh copies";
    EXPECT_TRUE(bundle.ContainsItemInReward(nut));
    EXPECT_FALSE(bundle.ContainsItemInReward(nullptr));
}

TEST_F(RewardTest, ACopiedBundleTakesANewSourceWithoutChangingTheFirst) {
    RewardCollection authored;
    authored.SetItemReward({ItemReward(fig, 2, ItemSource::Unknown)});
    authored.SetExperienceReward(ExperienceReward(10));
    // The copy owns its item rewards. If the two shared them, SetSource below would turn the
    // authored bundle's source from Unknown to Rain as well.
    RewardCollection copy(authored);
    copy.SetSource(ItemSource::Rain);
    EXPECT_EQ(copy.ItemRewards()[0].Source, ItemSource::Rain);
    EXPECT_EQ(authored.ItemRewards()[0].Source, ItemSource::Unknown);
    EXPECT_EQ(copy.ExperienceReward().Amount(), 10);
}

TEST_F(RewardTest, ABundleIsCollectableWhenEveryItemFits) {
    RewardCollection bundle;
    bundle.SetExperienceReward(ExperienceReward(1000));
    EXPECT_TRUE(bundle.IsCollectable()) << "experience always fits";
    bundle.SetItemReward({ItemReward(fig, 6, ItemSource::Rain), ItemReward(nut, 4, ItemSource::Rain)});
    EXPECT_TRUE(bundle.IsCollectable()) << "each reward tests the free space on its own";
    // A single reward of 11 is one more than the pool holds, so the bundle is refused although its
    // experience could be paid.
    bundle.SetItemReward({ItemReward(fig, 11, ItemSource::Rain)});
    EXPECT_FALSE(bundle.IsCollectable());
}

TEST_F(RewardTest, ABundleCountsItemTypesAndClaimsWithoutPickups) {
    // Repeated items are counted into one reward per type, in order of first appearance: fig, nut,
    // fig, fig becomes 3 figs and 1 nut, each with the given source.
    const RewardCollection bundle({fig, nut, fig, fig}, ItemSource::Story);
    ASSERT_EQ(bundle.ItemRewards().size(), 2u);
    EXPECT_EQ(bundle.ItemRewards()[0].itemType, fig);
    EXPECT_EQ(bundle.ItemRewards()[0].amount, 3);
    EXPECT_EQ(bundle.ItemRewards()[1].amount, 1);
    EXPECT_EQ(bundle.ItemRewards()[1].Source, ItemSource::Story);

    // Claim puts the items straight into the inventory, so no collectable is left in the world for
    // the player to pick up.
    bundle.Claim();
    EXPECT_EQ(world->Inventory.GetAmount(fig), 3);
    EXPECT_EQ(world->Inventory.GetAmount(nut), 1);
    EXPECT_TRUE(world->Collectables.empty());
}

TEST_F(RewardTest, ABundleIsReadFromItsAuthoredForm) {
    // An authored bundle is an object with an item list and an experience number. The plain 3 is
    // reported as an error and an absent key is not, yet both leave the bundle empty.
    const nlohmann::json data = {{"rewards", {{"items", {Pair(fig, 4)}}, {"experience", 25}}}, {"broken", 3}};
    engine::AssetReader reader("test");
    RewardCollection rewards, broken, missing;
    RewardCollection::Read(data, "rewards", reader, rewards);
    RewardCollection::Read(data, "broken", reader, broken);
    RewardCollection::Read(data, "missing", reader, missing);
    reader.ResolveReferences([&](const std::string& guid) { return t.runtime->Assets().FindByGuid(guid); });
    EXPECT_EQ(reader.ErrorCount(), 1u);
    ASSERT_EQ(rewards.ItemRewards().size(), 1u);
    EXPECT_EQ(rewards.ItemRewards()[0].itemType, fig);
    EXPECT_EQ(rewards.ItemRewards()[0].amount, 4);
    EXPECT_EQ(rewards.ExperienceReward().Amount(), 25);
    EXPECT_TRUE(broken.IsEmpty());
    EXPECT_TRUE(missing.IsEmpty());
}

TEST_F(RewardTest, AFamilyStepIsReadFromItsAuthoredForm) {
    const auto* guide = Character("Guide");
    const auto* builder = Character("Builder");
    // Either character may be left out of a step, and its pointer then stays null without an
    // error.
    const nlohmann::json data = {{"step", {{"UnlocksCharacter", builder->Guid()}, {"LevelCharacter", guide->Guid()}}},
                                 {"levelOnly", {{"LevelCharacter", guide->Guid()}}},
                                 {"broken", 3}};
    engine::AssetReader reader("test");
    canopy::FamilyProgressionReward step, levelOnly, broken, missing;
    canopy::FamilyProgressionReward::Read(data, "step", reader, step);
    canopy::FamilyProgressionReward::Read(data, "levelOnly", reader, levelOnly);
    canopy::FamilyProgressionReward::Read(data, "broken", reader, broken);
    canopy::FamilyProgressionReward::Read(data, "missing", reader, missing);
    reader.ResolveReferences([&](const std::string& guid) { return t.runtime->Assets().FindByGuid(guid); });
    EXPECT_EQ(reader.ErrorCount(), 1u) << "a number is no step";
    EXPECT_EQ(step.UnlocksCharacter, builder);
    EXPECT_EQ(step.LevelCharacter, guide);
    EXPECT_EQ(levelOnly.UnlocksCharacter, nullptr);
    EXPECT_EQ(levelOnly.LevelCharacter, guide);
    for (const auto* empty : {&broken, &missing}) {
        EXPECT_EQ(empty->UnlocksCharacter, nullptr);
        EXPECT_EQ(empty->LevelCharacter, nullptr);
    }
}

TEST_F(RewardTest, ClaimingAFamilyStepLevelsTheFirstCharacterOfItsType) {
    const auto* guide = Character("Guide");
    const auto* builder = Character("Builder");
    const auto* botanist = Character("Botanist");
    // Two guides are added to show that only the first match is levelled. All three characters
    // start at level 1.
    for (const auto* type : {builder, guide, guide}) world->AddCharacter(std::make_shared<canopy::Character>(type));
    struct Case {
        const canopy::CharacterType* unlocks;
        const canopy::CharacterType* levels;
        std::vector<int> after;  // the levels of builder, first guide, second guide
    };
    // The cases share one world, so levels carry over and the order matters. The first guide goes
    // from 1 to 2 to 3 in the first two cases. The next two change nothing: one names nobody to
    // level, the other a botanist who is not in the world. The last raises the builder to 2.
    const Case cases[] = {{nullptr, guide, {1, 2, 1}},   {botanist, guide, {1, 3, 1}}, {guide, nullptr, {1, 3, 1}},
                          {nullptr, botanist, {1, 3, 1}}, {nullptr, builder, {2, 3, 1}}};
    for (const Case& c : cases) {
        canopy::FamilyProgressionReward step;
        step.UnlocksCharacter = c.unlocks;
        step.LevelCharacter = c.levels;
        step.Claim();
        std::vector<int> levels;
        for (const auto& character : world->Characters()) levels.push_back(character->Level);
        EXPECT_EQ(levels, c.after) << (c.levels ? c.levels->Name() : "no character to level");
    }
    EXPECT_EQ(world->Characters().size(), 3u) << "claiming brings no character in";

    canopy::World::SetInstance(nullptr);
    engine::MemoryLogSink sink;
    canopy::FamilyProgressionReward{nullptr, guide}.Claim();
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 1u) << "no world to level in";
}

}  // namespace
