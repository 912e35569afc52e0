/*
 * Checks the game's signals, which are static members of EventBus and so are shared by the whole
 * process. Compile-time checks pin the argument types of a selection of signals, and the tests
 * dispatch to counting listeners. The main concern is ResetAllSignals: after it no listed signal
 * may keep a listener, and a signal must accept new ones. The fixture calls it after each test
 * too, so no listener survives the test that added it.
 */
#include "game/core/EventBus.h"

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace canopy {
namespace {

// The argument types the game's dispatchers and listeners are written against.
static_assert(std::is_same_v<decltype(EventBus::GameInitializedSignal), Signal<>>);
// The string is passed by value, so a listener owns its copy and may keep it after the dispatch.
static_assert(std::is_same_v<decltype(EventBus::ObjectiveCompletedSignal), Signal<std::string>>);
static_assert(std::is_same_v<decltype(EventBus::ToggleNotificationsSignal), Signal<bool>>);
static_assert(std::is_same_v<decltype(EventBus::JobCompletedSignal), Signal<Job*>>);
// The converter can be changed by a listener, while the item type is shared content and is passed
// as const.
static_assert(std::is_same_v<decltype(EventBus::ItemQueuedInResourceConverterSignal),
                             Signal<ResourceConverterEntity*, const ItemType*>>);
static_assert(std::is_same_v<decltype(EventBus::StoreItemBoughtSignal), Signal<StoreEntity*, const StoreItem*>>);
static_assert(std::is_same_v<decltype(EventBus::AnimalCollectedSignal), Signal<const AnimalType*>>);
static_assert(std::is_same_v<decltype(EventBus::WaterWorldIconClicked), Signal<TreeEntity*>>);
// The key comes by reference, so a listener that wants it after the dispatch has to copy it.
static_assert(std::is_same_v<decltype(EventBus::ProgressionKeyChangedSignal), Signal<const ProgressionKey&, bool>>);

class EventBusTest : public ::testing::Test {
protected:
    // The listeners refer to the fixture's counter. Left on the static signals, they would write
    // to a destroyed fixture at the next dispatch.
    void TearDown() override { EventBus::ResetAllSignals(); }

    // GoogleTest builds a new fixture for each test, so the count starts from 0 without a reset.
    int calls = 0;
};

// Adds one counting listener to the signal.
template <typename... Args>
void Listen(Signal<Args...>& signal, int& calls) {
    // The argument types are deduced from the signal, so one helper fits signals of any shape. The
    // arguments are ignored, which lets tests dispatch null pointers. The counter is held by
    // reference and must outlive the listener.
    signal.AddListener([&calls](Args...) { ++calls; });
}

TEST_F(EventBusTest, BusSignalCallsItsListenersAtEveryDispatch) {
    Listen(EventBus::InventoryChangedSignal, calls);
    EventBus::InventoryChangedSignal.Dispatch();
    // The second dispatch shows that an ordinary listener stays subscribed after it has been
    // called.
    EventBus::InventoryChangedSignal.Dispatch();
    EXPECT_EQ(calls, 2);
}

TEST_F(EventBusTest, ResetAllSignalsLeavesEverySignalEmpty) {
    // From here each of the 39 signals gets one listener, so that a signal forgotten by the reset
    // would show a count of 1. A new signal on the bus has to be added both here and to the counts
    // below.
    Listen(EventBus::GameInitializedSignal, calls);
    Listen(EventBus::InventoryChangedSignal, calls);
    Listen(EventBus::LeveledUpSignal, calls);
    Listen(EventBus::ObjectiveCompletedSignal, calls);
    Listen(EventBus::NewObjectiveSignal, calls);
    Listen(EventBus::ToggleNotificationsSignal, calls);
    Listen(EventBus::DestructableRemovedSignal, calls);
    Listen(EventBus::JobStartedSignal, calls);
    Listen(EventBus::JobCompletedSignal, calls);
    Listen(EventBus::TreePlantedSignal, calls);
    Listen(EventBus::OrderClickedSignal, calls);
    Listen(EventBus::ItemQueuedInResourceConverterSignal, calls);
    Listen(EventBus::ItemCollectedFromResourceConverterSignal, calls);
    Listen(EventBus::ResourceConverterSlotUpgradedSignal, calls);
    Listen(EventBus::StoreSlotUpgradedSignal, calls);
    Listen(EventBus::ResourceConverterResourceUpgradedSignal, calls);
    Listen(EventBus::OrderCompletedSignal, calls);
    Listen(EventBus::EcoPointCompletedSignal, calls);
    Listen(EventBus::OnQuestAddedSignal, calls);
    Listen(EventBus::OnNewDailyQuestSignal, calls);
    Listen(EventBus::DecorationPlacedSignal, calls);
    Listen(EventBus::StoreItemBoughtSignal, calls);
    Listen(EventBus::AnimalCollectedSignal, calls);
    Listen(EventBus::TreeClickedSignal, calls);
    Listen(EventBus::AnimalClickedSignal, calls);
    Listen(EventBus::DestructableClickedSignal, calls);
    Listen(EventBus::StaticEntityClickedSignal, calls);
    Listen(EventBus::RaidEntityClicked, calls);
    Listen(EventBus::ResourceConverterClickedSignal, calls);
    Listen(EventBus::HoleEntityClickedSignal, calls);
    Listen(EventBus::StoreEntityClickedSignal, calls);
    Listen(EventBus::RaidClickedSignal, calls);
    Listen(EventBus::RaidNodeClickedSignal, calls);
    Listen(EventBus::RaidFailedClickedSignal, calls);
    Listen(EventBus::DecorationLongClicked, calls);
    Listen(EventBus::DecorationStartLongClicked, calls);
    Listen(EventBus::WaterWorldIconClicked, calls);
    Listen(EventBus::CharacterSpawnedSignal, calls);
    Listen(EventBus::ProgressionKeyChangedSignal, calls);
    // A second listener on the first signal, of the kind that is called once, because the reset
    // has to drop that kind too.
    EventBus::GameInitializedSignal.AddListenerOnce([this] { ++calls; });

    // Nothing has been dispatched yet, so the counter is still 0 and a call seen later can only
    // come from a listener that survived.
    EventBus::ResetAllSignals();

    // Listed in the same order as the Listen calls above, which lets a failure be traced by its
    // position.
    const std::size_t counts[] = {
        EventBus::GameInitializedSignal.ListenerCount(),
        EventBus::InventoryChangedSignal.ListenerCount(),
        EventBus::LeveledUpSignal.ListenerCount(),
        EventBus::ObjectiveCompletedSignal.ListenerCount(),
        EventBus::NewObjectiveSignal.ListenerCount(),
        EventBus::ToggleNotificationsSignal.ListenerCount(),
        EventBus::DestructableRemovedSignal.ListenerCount(),
        EventBus::JobStartedSignal.ListenerCount(),
        EventBus::JobCompletedSignal.ListenerCount(),
        EventBus::TreePlantedSignal.ListenerCount(),
        EventBus::OrderClickedSignal.ListenerCount(),
        EventBus::ItemQueuedInResourceConverterSignal.ListenerCount(),
        EventBus::ItemCollectedFromResourceConverterSignal.ListenerCount(),
        EventBus::ResourceConverterSlotUpgradedSignal.ListenerCount(),
        EventBus::StoreSlotUpgradedSignal.ListenerCount(),
        EventBus::ResourceConverterResourceUpgradedSignal.ListenerCount(),
        EventBus::OrderCompletedSignal.ListenerCount(),
        EventBus::EcoPointCompletedSignal.ListenerCount(),
        EventBus::OnQuestAddedSignal.ListenerCount(),
        EventBus::OnNewDailyQuestSignal.ListenerCount(),
        EventBus::DecorationPlacedSignal.ListenerCount(),
        EventBus::StoreItemBoughtSignal.ListenerCount(),
        EventBus::AnimalCollectedSignal.ListenerCount(),
        EventBus::TreeClickedSignal.ListenerCount(),
        EventBus::AnimalClickedSignal.ListenerCount(),
        EventBus::DestructableClickedSignal.ListenerCount(),
        EventBus::StaticEntityClickedSignal.ListenerCount(),
        EventBus::RaidEntityClicked.ListenerCount(),
        EventBus::ResourceConverterClickedSignal.ListenerCount(),
        EventBus::HoleEntityClickedSignal.ListenerCount(),
        EventBus::StoreEntityClickedSignal.ListenerCount(),
        EventBus::RaidClickedSignal.ListenerCount(),
        EventBus::RaidNodeClickedSignal.ListenerCount(),
        EventBus::RaidFailedClickedSignal.ListenerCount(),
        EventBus::DecorationLongClicked.ListenerCount(),
        EventBus::DecorationStartLongClicked.ListenerCount(),
        EventBus::WaterWorldIconClicked.ListenerCount(),
        EventBus::CharacterSpawnedSignal.ListenerCount(),
        EventBus::ProgressionKeyChangedSignal.ListenerCount(),
    };
    // Stops the build when a row is dropped from or added to the list without changing the number.
    // It compares the list with the number only, so it cannot notice a new signal on the bus.
    static_assert(std::size(counts) == 39);
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        // Numbered from 1: a report of signal #12 means ItemQueuedInResourceConverterSignal, the
        // twelfth row.
        EXPECT_EQ(counts[i], 0u) << "signal #" << i + 1;
    }

    // Representative dispatches of every shape reach nobody, once-listeners included.
    EventBus::GameInitializedSignal.Dispatch();
    EventBus::InventoryChangedSignal.Dispatch();
    EventBus::ObjectiveCompletedSignal.Dispatch("objective");
    EventBus::ToggleNotificationsSignal.Dispatch(true);
    // Null is enough as an argument here, since the counting listeners never look at what they are
    // given.
    EventBus::JobCompletedSignal.Dispatch(nullptr);
    EventBus::ItemQueuedInResourceConverterSignal.Dispatch(nullptr, nullptr);
    EventBus::StoreItemBoughtSignal.Dispatch(nullptr, nullptr);
    EventBus::AnimalCollectedSignal.Dispatch(nullptr);
    EventBus::TreeClickedSignal.Dispatch(nullptr);
    EventBus::WaterWorldIconClicked.Dispatch(nullptr);
    // The counts above show what the signals report about themselves; this shows that dispatching
    // agrees with them.
    EXPECT_EQ(calls, 0);
}

// A reset must empty the signals without disabling them, because the game can be started again in
// the same process.
TEST_F(EventBusTest, SubscribingAgainAfterResetWorks) {
    Listen(EventBus::JobStartedSignal, calls);
    EventBus::ResetAllSignals();
    Listen(EventBus::JobStartedSignal, calls);
    EventBus::JobStartedSignal.Dispatch(nullptr);
    // One call and not two: the listener from before the reset is gone and the new one is in
    // place.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace canopy
