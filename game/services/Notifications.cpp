#include "game/services/Notifications.h"

#include "engine/core/Guid.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"

namespace canopy {

std::optional<std::string> Notifications::SendNotification(const std::string& message, std::int64_t fireAfterSeconds) {
    if (!Enabled()) return std::nullopt;
    std::string id = engine::Guid::NewText();
    pending[id] = {message, fireAfterSeconds};
    return id;
}

void Notifications::CancelNotification(const std::string& notificationID) { pending.erase(notificationID); }

bool Notifications::Enabled() { return engine::Runtime::Current().Prefs().GetInt(ENABLED_KEY, 0) == 1; }

void Notifications::ToggleEnabled() { SetEnabled(!Enabled()); }

void Notifications::SetEnabled(bool enabled) {
    engine::Runtime::Current().Prefs().SetInt(ENABLED_KEY, enabled ? 1 : 0);
    EventBus::ToggleNotificationsSignal.Dispatch(enabled);
}

}  // namespace canopy
