/*
 * Maps each flag to an int preference. Without a runtime a write is dropped; a stored 2 reads as
 * off, since only 1 counts.
 */
#include "game/services/DebugOptions.h"

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

bool DebugOptions::Read(const char* key) {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime && runtime->Prefs().GetInt(key, 0) == 1;
}

void DebugOptions::Write(const char* key, bool on) {
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) runtime->Prefs().SetInt(key, on ? 1 : 0);
}

}  // namespace canopy
