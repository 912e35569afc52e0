#pragma once
// One local notification as the device's notification centre holds it.

#include <string>

#include "engine/core/DateTime.h"

namespace engine {

struct LocalNotification {
    // Given by the scheduler; empty until scheduled.
    std::string id;
    // When it falls due, in UTC.
    DateTime fireDate;
    std::string title;
    std::string body;
    std::string sound;
    std::string icon;
};

}  // namespace engine
