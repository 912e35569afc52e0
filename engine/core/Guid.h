#pragma once
// Random (version 4) GUIDs in their usual text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.

#include <string>

namespace engine {

class Random;

class Guid {
public:
    // Unique: from a generator seeded by the device.
    static std::string NewText();
    // From the given numbers, so a seeded run makes the same guids.
    static std::string NewText(Random& random);
    static bool IsValidText(const std::string& text);
};

}  // namespace engine
