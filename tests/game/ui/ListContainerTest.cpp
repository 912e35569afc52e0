/*
 * Checks the list containers that turn a sequence of data into item components cloned from a
 * template. A container hides its template, puts the clones under the template's parent and
 * matches old items to new data, so that an update makes or removes only what differs. It can also
 * follow a collection and change along with it. The order of a container's items and the order of
 * their objects on screen are two separate things, which is why the fixture reads them separately.
 * The items write what happens to them into a journal shared through a global pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/lists/Listwright/ButtonContainer.h"
#include "game/ui/lists/Listwright/FastPoolContainer.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::Listwright::ContainerCollection;

// The lists hold pointers to these, so two things are the same data when their addresses are
// equal. The name serves only for reading results.
struct Thing {
    std::string name;
};
// Containers print the data in their error messages. Without this overload a pointer would come
// out as an address, and the text "with data c" could not be checked.
std::ostream& operator<<(std::ostream& out, const Thing* thing) { return out << (thing ? thing->name : "null"); }

// What the items did, in order.
std::vector<std::string>* journal = nullptr;

// The journal is optional, so an item can still be set up or disposed of after a test has taken it
// away.
class ThingItem : public canopy::Listwright::ContainerItem<Thing*> {
public:
    void OnSetup(Thing* const& data) override {
        ++setups;
        if (journal) journal->push_back("setup " + data->name);
    }
    // The name is read from Data here, as no argument is passed. Data must therefore still be set
    // when an item is disposed of.
    void OnDispose() override {
        if (journal) journal->push_back("dispose " + Data->name);
    }
    // Tells a reused item from a new one: an item that is kept and given data again counts 2.
    int setups = 0;
};

// There is nothing to fill in, since the test needs only the button and the data that the base
// class holds.
class ThingButtonItem : public canopy::AnimatedButtonContainerItem<Thing*> {
public:
    void OnSetup(Thing* const&) override {}
    void OnDispose() override {}
};

using Things = canopy::Listwright::FastContainer<ThingItem, Thing*>;

class PickupItem : public canopy::Listwright::ButtonContainerItem<Thing*> {
public:
    void OnSetup(Thing* const&) override {}
    void OnDispose() override {}
};

// This list is itself a component and hears clicks through an overridden method, whereas
// AnimatedButtonContainer is a plain object that raises a signal.
class PickupButtons : public canopy::Listwright::ButtonContainer<PickupItem, Thing*> {
public:
    std::vector<std::string> clicked;

protected:
    void OnItemClicked(Thing* const& data) override { clicked.push_back(data->name); }
};

class ListContainerTest : public ::testing::Test {
protected:
    ListContainerTest() {
        journal = &log;
        // The templates below name these components by their type strings, so they are registered
        // before anything is instantiated.
        f.t.runtime->Components().Register<ThingItem>("ThingItem");
        f.t.runtime->Components().Register<ThingButtonItem>("ThingButtonItem");
        f.t.runtime->Components().Register<PickupItem>("PickupItem");
        f.t.runtime->Components().Register<PickupButtons>("PickupButtons");
        auto& templates = f.t.runtime->Templates();
        templates.Add("Tests/ThingRow", {{"name", "Row"}, {"components", {{{"$type", "RectTransform"}}, {{"$type", "ThingItem"}}}}});
        templates.Add("Tests/ThingButton", {{"name", "Button"},
                                            {"components",
                                             {{{"$type", "RectTransform"}}, {{"$type", "Image"}}, {{"$type", "AnimatedButton"}},
                                              {{"$type", "ThingButtonItem"}}}}});
        list = engine::SceneObject::Create("List", f.canvas);
        // The template is a real child of the list. Counts of children therefore include it, and
        // OnScreen has to leave it out.
        rowTemplate = templates.Instantiate("Tests/ThingRow", list)->GetComponent<ThingItem>();
    }
    // Members are destroyed in reverse order, so the log goes before the fixture that owns the
    // items. An item disposed of at that point would write into a dead vector if the journal still
    // pointed there.
    ~ListContainerTest() override { journal = nullptr; }

    // The names of the list's children after the template, in screen order.
    std::vector<std::string> OnScreen() const {
        std::vector<std::string> names;
        for (const auto& child : list->Children()) {
            auto* item = child->GetComponent<ThingItem>();
            // A destroyed child stays in the list until its removal is carried out, and a clone
            // waiting in a pool is inactive. Neither is visible, so both are passed over.
            if (!item || item == rowTemplate || child->IsDestroyPending() || !child->ActiveSelf()) continue;
            names.push_back(item->Data->name);
        }
        return names;
    }
    // This is the container's own order, which can differ from what OnScreen gives.
    static std::vector<std::string> Names(const Things& things) {
        std::vector<std::string> names;
        for (const ThingItem* item : things.Items()) names.push_back(item->Data->name);
        return names;
    }

    ui_game_test::UiGameFixture f;
    std::vector<std::string> log;
    engine::SceneObject* list = nullptr;
    ThingItem* rowTemplate = nullptr;
    Thing a{"a"}, b{"b"}, c{"c"};
};

TEST_F(ListContainerTest, TheTemplateIsHiddenAndClonesGoUnderItsParentInDataOrder) {
    Things things(rowTemplate);
    EXPECT_FALSE(rowTemplate->GetSceneObject().ActiveSelf());
    things.UpdateContainer({&a, &b}, false);
    EXPECT_EQ(Names(things), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"a", "b"}));
    // The clones come from a hidden template, so the container has to activate them itself.
    for (ThingItem* item : things.Items()) EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
}

TEST_F(ListContainerTest, UpdatingByDifferenceKeepsItemsAndTheirPlaceOnScreen) {
    Things things(rowTemplate);
    int added = 0, removed = 0;
    things.ItemAddedCallback = [&](ThingItem*) { ++added; };
    things.ItemRemovedCallback = [&](ThingItem*) { ++removed; };
    things.UpdateContainer({&a, &b}, false);
    ThingItem* itemA = things.Items()[0];
    // The first fill has already counted two additions. From here on only the effect of the
    // reordering is measured.
    added = 0;

    // The same data in another order creates and destroys nothing. The container's order becomes
    // b, a, while the objects on screen are not moved.
    things.UpdateContainer({&b, &a}, false);
    EXPECT_EQ(Names(things), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"a", "b"})) << "reused items stay where they are";
    EXPECT_EQ(things.Items()[1], itemA);
    EXPECT_EQ(itemA->setups, 2) << "every reused item is set up again";
    EXPECT_EQ(added + removed, 0);

    // With the second argument true, both items are removed and made again, which puts the screen
    // in data order at the cost of two removals and two additions.
    things.UpdateContainer({&b, &a}, true);
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"b", "a"})) << "sorting makes every item anew";
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 2);

    things.UpdateContainer({}, false);
    EXPECT_TRUE(things.Items().empty());
    // The two removals from sorting and the two from emptying the list make 4.
    EXPECT_EQ(removed, 4);
}

// Equal data cannot be told apart by matching alone, so items are used up in order: the one
// remaining entry takes the first item, and the second is left over and removed.
TEST_F(ListContainerTest, DataGivenTwiceGetsTwoItemsAndLosesTheSecondFirst) {
    Things things(rowTemplate);
    things.UpdateContainer({&a, &a}, false);
    ASSERT_EQ(things.Items().size(), 2u);
    ThingItem* first = things.Items()[0];
    things.UpdateContainer({&a}, false);
    ASSERT_EQ(things.Items().size(), 1u);
    EXPECT_EQ(things.Items()[0], first);
}

TEST_F(ListContainerTest, CreateItemReusesAnExistingItemAndItemsMadeSoCanRemoveThemselves) {
    Things things(rowTemplate);
    int added = 0;
    things.ItemAddedCallback = [&](ThingItem*) { ++added; };
    ThingItem* made = things.CreateItem(&a);
    // Data that already has an item gets that item back, set up once more. That is why there are
    // two setups but a single addition.
    EXPECT_EQ(things.CreateItem(&a), made);
    EXPECT_EQ(made->setups, 2);
    EXPECT_EQ(added, 1);
    log.clear();
    // Called on the item and not on the container, yet the item must leave the container's list
    // too, or a dead entry would stay behind.
    made->Dispose();
    EXPECT_TRUE(things.Items().empty());
    EXPECT_EQ(log, std::vector<std::string>{"dispose a"});
    // No frame has run since, so the object still exists and can be asked.
    EXPECT_TRUE(made->GetSceneObject().IsDestroyPending());
}

TEST_F(ListContainerTest, LookingUpAbsentDataIsLoggedAndLeavesTheListAlone) {
    Things things(rowTemplate);
    things.UpdateContainer({&a, &b}, false);
    engine::MemoryLogSink errors;
    // Absent data gives a null result as well as the log entry, so callers have to check what they
    // get.
    EXPECT_EQ(things.GetItem(&c), nullptr);
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "Could not find item with data c"));
    // The caller goes on after a failed delete.
    EXPECT_FALSE(things.DestroyItem(&c));
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "Can't delete item because it is not in the list"));
    EXPECT_EQ(Names(things), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(things.DestroyItem(&a));
    EXPECT_EQ(Names(things), std::vector<std::string>{"b"});
    // Removing a moves b up from index 1 to 0, so an index kept from before a removal no longer
    // fits.
    EXPECT_EQ(things.IndexOfItem(&b), 0);
    EXPECT_EQ(things.IndexOfItem(&a), -1);
}

TEST_F(ListContainerTest, AFollowingContainerChangesAsSoonAsTheCollectionDoes) {
    // The collection is declared before the container and so outlives it. The container listens to
    // it and must not be left with a dead one.
    ContainerCollection<Thing*> collection;
    collection.Add(&a);
    Things things(rowTemplate);
    // What the collection already holds is taken over at once. Later changes arrive without a
    // frame or another update call.
    things.SetContainerCollection(&collection);
    EXPECT_EQ(Names(things), std::vector<std::string>{"a"});
    collection.Add(&b);
    EXPECT_EQ(Names(things), (std::vector<std::string>{"a", "b"}));
    collection.Remove(&a);
    EXPECT_EQ(Names(things), std::vector<std::string>{"b"});
    engine::MemoryLogSink errors;
    collection.Remove(&c);
    EXPECT_EQ(errors.Count(engine::LogLevel::Error), 0u) << "removing what is not there raises nothing";
    EXPECT_EQ(Names(things), std::vector<std::string>{"b"});
}

TEST_F(ListContainerTest, AButtonContainerReportsEachClickOnceWithItsData) {
    engine::SceneObject* buttons = engine::SceneObject::Create("Buttons", f.canvas);
    auto* buttonTemplate = f.t.runtime->Templates().Instantiate("Tests/ThingButton", buttons)->GetComponent<ThingButtonItem>();
    canopy::AnimatedButtonContainer<ThingButtonItem, Thing*> container(buttonTemplate);
    std::vector<std::string> clicked;
    container.ClickSignal.AddListener([&](Thing* thing) { clicked.push_back(thing->name); });
    container.UpdateContainer({&a, &b}, false);
    f.t.Frames(1);
    // The second update reuses both items and sets them up again. If that added another click
    // listener, one press would be reported twice.
    container.UpdateContainer({&a, &b}, false);

    auto click = [&](ThingButtonItem* item) {
        canopy::AnimatedButtonMediator* mediator = item->button->Mediator();
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
        // This button keeps its click delay, so frames have to pass before the click comes out.
        f.t.Frames(20);
    };
    click(container.Items()[1]);
    EXPECT_EQ(clicked, std::vector<std::string>{"b"});

    // The pointer is taken before Clear empties the list. No frame runs before the press, so the
    // object is still there to receive it.
    ThingButtonItem* gone = container.Items()[0];
    container.Clear();
    click(gone);
    EXPECT_EQ(clicked, std::vector<std::string>{"b"}) << "a removed item no longer reaches the screen";
}

TEST_F(ListContainerTest, AComponentListFollowsACollectionAndHearsItsButtons) {
    f.t.runtime->Templates().Add(
        "Tests/Pickups",
        {{"name", "Pickups"},
         {"components", {{{"$type", "RectTransform"}}, {{"$type", "PickupButtons"}, {"ItemTemplate", "Row"}}}},
         {"children",
          {{{"name", "Row"},
            {"components", {{{"$type", "RectTransform"}}, {{"$type", "Image"}}, {{"$type", "Button"}}, {{"$type", "PickupItem"}}}}}}}});
    // The list finds its template through the name "Row" given in its own data, so the child has
    // to carry exactly that name.
    engine::SceneObject* object = f.t.runtime->Templates().Instantiate("Tests/Pickups", f.canvas);
    auto* pickups = object->GetComponent<PickupButtons>();
    ASSERT_NE(pickups, nullptr);
    EXPECT_FALSE(object->FindByPath("Row")->ActiveSelf()) << "the template hides when the list is created";

    ContainerCollection<Thing*> collectables;
    collectables.Add(&a);
    // Passing the collection's address makes the list follow it, so b, added afterwards, appears
    // without another call.
    pickups->UpdateContainer(&collectables);
    collectables.Add(&b);
    ASSERT_EQ(pickups->Items().size(), 2u);
    f.t.Frames(1);
    pickups->Items()[1]->button->Click();
    EXPECT_EQ(pickups->clicked, std::vector<std::string>{"b"});
    collectables.Remove(&b);
    EXPECT_EQ(pickups->Items().size(), 1u);
    // Destroyed, it lets go of the collection.
    engine::SceneObject::Destroy(object);
    f.t.Frames(1);
    // The collection lives on after the list. If the destroyed list were still listening, this
    // call would run into it.
    collectables.Add(&c);
}

// The list has no template name set. The message ends with the object's name, so the wrongly built
// screen can be found, and the list stays uninitialized instead of failing halfway.
TEST_F(ListContainerTest, AComponentListWithoutATemplateSaysWhere) {
    engine::SceneObject* object = engine::SceneObject::Create("Empty", f.canvas);
    auto* pickups = object->AddComponent<PickupButtons>();
    engine::MemoryLogSink errors;
    EXPECT_EQ(pickups->CreateItem(&a), nullptr);
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "Container item template is null at Empty"));
    EXPECT_FALSE(pickups->IsInitialized());
}

TEST_F(ListContainerTest, APoolReusesItsClonesInDataOrderAndMakesMoreWhenItRunsOut) {
    canopy::Listwright::FastPoolContainer<ThingItem, Thing*> pooled(rowTemplate, 2, 100);
    EXPECT_EQ(pooled.PoolCount(), 2u);
    // Counted after the pool is filled: the template and two waiting clones. Three things use up
    // both clones and need one more.
    const std::size_t children = list->ChildCount();
    pooled.UpdateContainer({&a, &b, &c}, false);
    EXPECT_EQ(pooled.PoolCount(), 0u);
    EXPECT_EQ(list->ChildCount(), children + 1) << "one fresh clone beyond the pool";
    // Dropping b puts its clone back into the pool, inactive, where it would otherwise be
    // destroyed.
    pooled.UpdateContainer({&c, &a}, false);
    EXPECT_EQ(pooled.PoolCount(), 1u);
    // Here reused clones are moved into data order, unlike in the plain container, which leaves
    // them in place.
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"c", "a"})) << "the screen order is the data's";
    for (ThingItem* item : pooled.Items()) EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
    EXPECT_EQ(list->ChildCount(), children + 1) << "nothing destroyed, nothing more made";
}

// The callback runs while the copy is still inactive, so the item has its data before anything in
// it wakes.
TEST_F(ListContainerTest, TheSimpleContainerSetsUpEachCopyBeforeItWakes) {
    Things labels(rowTemplate);
    bool wasActive = true;
    ThingItem* label = labels.CreateCopy([&](ThingItem* item) {
        wasActive = item->GetSceneObject().ActiveSelf();
        // OnDispose reads the name through Data, so a copy made this way has to be given its data
        // by the callback.
        item->Data = &c;
    });
    EXPECT_FALSE(wasActive);
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf());
    EXPECT_NE(labels.CreateCopy([&](ThingItem* item) { item->Data = &c; }), label) << "no matching: every call makes a copy";
    labels.Clear();
    EXPECT_TRUE(labels.Items().empty());
    EXPECT_TRUE(label->GetSceneObject().IsDestroyPending());
}

}  // namespace
