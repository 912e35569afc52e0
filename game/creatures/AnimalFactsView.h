#pragma once
// Switches ambient animal groups on by the facts found: one group of a
// kind per found fact of that kind, never more groups than facts (a fact
// added to a kind already fully known changes nothing). Initialized once
// by the start-up as the last step of linking the world to the scene; the
// groups' order is shuffled then and stays for the run.

#include <map>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class AnimalType;
class BaseAnimalBehaviourView;

class AnimalFactsView : public engine::Component {
public:
    void Initialize();
    void OnAnimalFactAdded(const AnimalType* type);
    // Authoring aid: "<class> - <kind>" for every group's object.
    void RenameChildren();

    std::vector<BaseAnimalBehaviourView*> ViewItems() const;
    // Groups of the kind this switched on.
    int SwitchedOnByFacts(const AnimalType* type) const;

protected:
    void OnDestroy() override;

private:
    // Leaves out, and switches off, groups that name an unknown area.
    void Collect();
    void Restore();
    // The first group of the kind that exists and is off; null when none.
    BaseAnimalBehaviourView* NextOff(const AnimalType* type) const;
    int GroupsOf(const AnimalType* type) const;
    bool SwitchOnOne(const AnimalType* type);

    std::vector<engine::Handle<BaseAnimalBehaviourView>> viewItems;
    std::map<const AnimalType*, int> switchedOn;
    engine::ScopedConnection factAdded;
};

}  // namespace canopy
