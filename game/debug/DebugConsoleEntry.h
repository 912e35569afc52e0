#pragma once
// One line of the debug console's options panel: a button, an on/off
// field, a read-only number or a choice, under its category. The panel
// draws these and calls them; the logic lives in the options.

#include <functional>
#include <string>
#include <vector>

namespace canopy {

struct DebugConsoleEntry {
    enum class Kind { Button, Toggle, ReadOnly, Choice };

    std::string category;
    std::string label;
    Kind kind = Kind::Button;
    // Button
    std::function<void()> press;
    // Toggle
    std::function<bool()> isOn;
    std::function<void(bool)> setOn;
    // ReadOnly
    std::function<int()> value;
    // Choice: the names, and the index chosen
    std::vector<std::string> choices;
    std::function<int()> chosen;
    std::function<void(int)> choose;
};

}  // namespace canopy
