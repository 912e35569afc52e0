#pragma once
// The game's saved classes: every class a save may hold, with its name in
// "$type" and its saved members in declaration order (base classes first).
// A feature whose model is saved adds its classes here; members not listed
// are not saved.

#include "game/save/SaveTypeRegistry.h"

namespace canopy {

class SaveContracts {
public:
    // Built on first use and kept for the process.
    static const SaveTypeRegistry& Registry();
    static void Register(SaveTypeRegistry& registry);

private:
    static void RegisterRewards(SaveTypeRegistry& registry);
    static void RegisterEconomy(SaveTypeRegistry& registry);
    static void RegisterOrders(SaveTypeRegistry& registry);
    static void RegisterEntities(SaveTypeRegistry& registry);
    static void RegisterGoals(SaveTypeRegistry& registry);
    static void RegisterRaids(SaveTypeRegistry& registry);
    static void RegisterQuests(SaveTypeRegistry& registry);
    static void RegisterWorld(SaveTypeRegistry& registry);
};

}  // namespace canopy
