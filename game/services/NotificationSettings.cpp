/*
 * Fills the reminder texts and timers from authored JSON and picks from them on request. Read runs
 * when the asset is loaded; Message and ForLevel then only look things up. ForLevel returns a
 * pointer into the list, so it holds only while that list is unchanged.
 */
#include "game/services/NotificationSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

std::string NotificationSettings::RandomNotification::Message(engine::Random& random) const {
    // An empty list has no valid index to draw.
    if (PossibleNotifications.empty()) return {};
    // The upper bound has to be exclusive: three texts call Range(0, 3), and only 0 to 2 are
    // valid.
    return PossibleNotifications[static_cast<std::size_t>(random.Range(0, static_cast<int>(PossibleNotifications.size())))];
}

const NotificationSettings* NotificationSettings::Instance() {
    return engine::Runtime::Current().Assets().Load<NotificationSettings>(RESOURCE_PATH);
}

const NotificationSettings::LevelNotification* NotificationSettings::ForLevel(int level) const {
    // The first match wins, so a second entry for the same level is never reached.
    for (const LevelNotification& entry : NotificationsPerLevel)
        if (entry.SendsAtLevel == level) return &entry;
    return nullptr;
}

void NotificationSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    // The key is tested before it is read, because indexing a const JSON object with a missing key
    // is undefined. Without this object the list of texts stays as it was.
    if (data.contains("DailyNotification") && data["DailyNotification"].is_object()) {
        const nlohmann::json& daily = data["DailyNotification"];
        reader.Read(daily, "PossibleNotifications", DailyNotification.PossibleNotifications);
        DailyNotification.TimerInSeconds = reader.Value(daily, "TimerInSeconds", 0);
    }
    reader.Records(data, "NotificationsPerLevel", "a list of level notifications", "a level notification",
                   NotificationsPerLevel, [&](const nlohmann::json& record, const std::string&, LevelNotification& entry) {
                       entry.Message = reader.Value(record, "Message", "");
                       entry.TimerInSeconds = reader.Value(record, "TimerInSeconds", 0);
                       entry.SendsAtLevel = reader.Value(record, "SendsAtLevel", 1);
                   });
}

}  // namespace canopy
