/*
 * Turns a cloud change reason into fixed text.
 */
#include "game/services/ICloudKeyValueStore.h"

namespace canopy {

const char* ReasonName(CloudChangeReason reason) {
    switch (reason) {
        case CloudChangeReason::ServerChange: return "ServerChange";
        case CloudChangeReason::InitialSyncChange: return "InitialSyncChange";
        case CloudChangeReason::QuotaViolationChange: return "QuotaViolationChange";
        case CloudChangeReason::AccountChange: return "AccountChange";
    }
    // Reached only by a value outside the enum, such as a cast integer; it reads as ServerChange.
    return "ServerChange";
}

}  // namespace canopy
