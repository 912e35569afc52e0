#pragma once
// Random (version 4) GUIDs in their usual text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower case.

#include <string>

namespace engine {

class Guid {
public:
    static std::string NewText();
    static bool IsValidText(const std::string& text);
};

}  // namespace engine
