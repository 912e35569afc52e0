#pragma once
// The quest log. Opening it counts every quest as introduced; a tap on a
// requirement row leads to where it can be fulfilled (the producer of an
// item or of a tree's fruit, else the requirement's place); closing it drops
// and disposes the quests whose reward was collected, so their requirements
// stop counting.

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Entity;
class ItemType;
class QuestRequirement;
class World;

class QuestState : public AbstractState {
public:
    // Where a requirement row leads: the finder of an item (or of the fruit of
    // the tree a grow job grows), else the place; a grow job of a tree that
    // bears no fruit leads to the first planting hole.
    struct Destination {
        const ItemType* item = nullptr;
        Entity* place = nullptr;
        bool findsItem = false;
    };
    static Destination RouteRequirement(const QuestRequirement& requirement);
    // Disposes every collected quest, which takes it off the world's list.
    static void DropCollectedQuests(World& world);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void OnRequirementClicked(QuestRequirement* requirement);
    void OnClose();

    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
