#pragma once
// The pending check's restore of bought hard currency: a world that has not
// had the cloud total gets it once, as Suns flying in under the restore
// screen. Asked for before the cloud record is initialised, it waits for it.

#include "game/services/ItemSource.h"

namespace canopy {

class HardCurrencyRestore {
public:
    // Restores now when the record is initialised, else once it is.
    static void Request();
    // Pays the Suns as one group of pickups at the camera's look-at point, collected at once.
    static void PayOut(int amount, ItemSource source);

private:
    static void Pay();
    static void ShowScreen();
};

}  // namespace canopy
