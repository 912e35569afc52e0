/*
 * Keeps the number of active animal groups in step with the fact counts in the world's tracker.
 * Initialize gathers the groups from the scene, shuffles them, subscribes to the tracker's signal
 * and then replays the counts already there; later facts arrive through OnAnimalFactAdded. Both
 * paths go through SwitchOnOne, which activates the next inactive group of the kind in shuffled
 * order and counts it in switchedOn.
 */
#include "game/creatures/AnimalFactsView.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/IArrayExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/views/AreaComponent.h"
#include "game/world/World.h"

namespace canopy {

void AnimalFactsView::Initialize() {
    switchedOn.clear();
    Collect();
    // The shuffle has to come before Restore: NextOff picks from the front of the list, so this
    // order decides which groups appear first.
    IArrayExtension::Shuffle(viewItems);
    // Without a world the groups are still listed, but nothing is subscribed and no group comes
    // on.
    if (!World::Exists()) return;
    factAdded = World::Instance()->AnimalFactTracker.AmountAdded.Connect(
        [this](const AnimalType* type) { OnAnimalFactAdded(type); });
    Restore();
}

void AnimalFactsView::Collect() {
    std::set<std::string> areas;
    for (const AreaComponent* area : GetRuntime().FindObjectsOfType<AreaComponent>(true))
        areas.insert(area->GetSceneObject().Name());
    viewItems.clear();
    for (BaseAnimalBehaviourView* group : GetRuntime().FindObjectsOfType<BaseAnimalBehaviourView>()) {
        // An empty area name passes. Only a name that matches no AreaComponent's object is
        // rejected, and such a group stays out of viewItems, so it neither comes on nor counts in
        // GroupsOf.
        if (!group->Area().empty() && !areas.contains(group->Area())) {
            engine::Log::Error("The animal group " + group->GetSceneObject().Name() + " lives in an unknown area '" +
                               group->Area() + "': it stays off");
            group->SetEnabled(false);
            continue;
        }
        viewItems.emplace_back(group);
    }
}

// Groups already on stay on, and as many more come on as facts were found.
void AnimalFactsView::Restore() {
    const World& world = *World::Instance();
    for (const AnimalType* type : AnimalType::All()) {
        const int found = world.AnimalFactTracker.GetAmount(type);
        for (int i = 0; i < found; ++i)
            if (!SwitchOnOne(type)) break;
    }
}

void AnimalFactsView::OnAnimalFactAdded(const AnimalType* type) {
    if (!type || !World::Exists()) return;
    const int found = World::Instance()->AnimalFactTracker.GetAmount(type);
    // The signal comes at the cap too, and once for a jump of several facts:
    // the groups on by facts follow the facts found, never beyond.
    const int wanted = std::min(found, GroupsOf(type));
    // SwitchOnOne can fail before wanted is reached, because groups that were already on are not
    // in switchedOn. With 3 groups, 1 of them on from the start, and 3 facts, wanted is 3 but only
    // 2 can be switched on; the break then ends the loop.
    while (SwitchedOnByFacts(type) < wanted)
        if (!SwitchOnOne(type)) break;
}

bool AnimalFactsView::SwitchOnOne(const AnimalType* type) {
    BaseAnimalBehaviourView* group = NextOff(type);
    if (!group) return false;
    group->Activate();
    ++switchedOn[type];
    return true;
}

BaseAnimalBehaviourView* AnimalFactsView::NextOff(const AnimalType* type) const {
    // A linear scan in the shuffled order; handles whose group is gone give null and are skipped.
    for (const auto& item : viewItems)
        if (BaseAnimalBehaviourView* group = item.Get(); group && !group->IsActive() && group->Type() == type)
            return group;
    return nullptr;
}

int AnimalFactsView::GroupsOf(const AnimalType* type) const {
    return static_cast<int>(std::ranges::count_if(viewItems, [type](const auto& item) {
        return item.Get() && item->Type() == type;
    }));
}

int AnimalFactsView::SwitchedOnByFacts(const AnimalType* type) const {
    // Uses find rather than the index operator, so asking about a kind adds no entry to the map.
    const auto found = switchedOn.find(type);
    return found == switchedOn.end() ? 0 : found->second;
}

std::vector<BaseAnimalBehaviourView*> AnimalFactsView::ViewItems() const {
    std::vector<BaseAnimalBehaviourView*> groups;
    for (const auto& item : viewItems)
        if (BaseAnimalBehaviourView* group = item.Get()) groups.push_back(group);
    return groups;
}

void AnimalFactsView::RenameChildren() {
    for (BaseAnimalBehaviourView* group : GetRuntime().FindObjectsOfType<BaseAnimalBehaviourView>(true)) {
        const std::string kind = group->Type() ? group->Type()->Name() : std::string("None");
        group->GetSceneObject().SetName(group->TypeName() + " - " + kind);
    }
}

// The connected lambda captured this, so the connection is dropped along with the component.
void AnimalFactsView::OnDestroy() { factAdded = {}; }

}  // namespace canopy
