#include "game/save/SaveView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/startup/GameInitializer.h"
#include "game/save/Serialization.h"
#include "game/world/World.h"

namespace canopy {

void SaveView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    const auto found = fields.find("saveInterval");
    if (found == fields.end()) return;
    if (!found->is_number() || found->get<double>() < 0.0) {
        context.Error("saveInterval", "expected seconds, 0 or more");
        return;
    }
    saveInterval = found->get<float>();
}

void SaveView::Update() {
    if (!GameInitializer::IsGameLoaded()) return;
    const std::shared_ptr<World>& world = World::Instance();
    if (!world) return;
    const double sinceSave = GetRuntime().GetClock().UtcNow().SecondsSince(world->LastSaveTimeStamp);
    // A clock set back makes the last save lie in the future; waiting for
    // the clock to catch up would leave the game unsaved for that long.
    if (sinceSave >= saveInterval || sinceSave < 0.0) Serialization::Save();
}

void SaveView::OnApplicationPause(bool paused) {
    const engine::DateTime now = GetRuntime().GetClock().UtcNow();
    if (paused) {
        pausedAt = now;
        Serialization::Save();
        // A paused game may be ended without another word: make it durable.
        GetRuntime().Prefs().Save();
        return;
    }
    // Only the paused span: the last save may be older than the pause (a
    // pause save refused while a dialog runs), and the time played before
    // the pause was ticked already.
    const std::optional<engine::DateTime> since = pausedAt;
    pausedAt.reset();
    if (!since || !GameInitializer::IsGameLoaded() || !World::Instance()) return;
    const double seconds = std::max(0.0, now.SecondsSince(*since));
    World::Instance()->Tick(static_cast<float>(seconds));
}

void SaveView::OnApplicationQuit() {
    Serialization::Save();
    GetRuntime().Prefs().Save();
}

}  // namespace canopy
