#pragma once
// The texts and timers of the game's own reminders, authored as the resource
// "NotificationSettings". Messages are terms, translated when sent.

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/SerializableType.h"

namespace canopy {

class NotificationSettings : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "NotificationSettings";

    struct Notification {
        std::string Message;
        int TimerInSeconds = 0;
    };
    struct LevelNotification : Notification {
        int SendsAtLevel = 1;
    };
    struct RandomNotification {
        std::vector<std::string> PossibleNotifications;
        int TimerInSeconds = 0;
        // One of the texts, each as likely; empty when there is none.
        std::string Message(engine::Random& random) const;
    };

    // Loaded on first use and kept by the asset database; none when not authored.
    static const NotificationSettings* Instance();

    RandomNotification DailyNotification;
    std::vector<LevelNotification> NotificationsPerLevel;

    // The first entry for the level, or none.
    const LevelNotification* ForLevel(int level) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
