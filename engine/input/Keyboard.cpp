/*
 * Holds key names in two lists: presses gather in one until BeginFrame moves them to the other,
 * where WentDown finds them during that frame.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <cctype>

namespace engine {

Keyboard& Keyboard::Device() {
    static Keyboard device;
    return device;
}

void Keyboard::Clear() {
    pending.clear();
    current.clear();
}

void Keyboard::Press(std::string key) { pending.push_back(Normalized(std::move(key))); }

void Keyboard::BeginFrame() {
    current = std::move(pending);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    pending.clear();
}

bool Keyboard::WentDown(const std::string& key) const {
    return std::find(current.begin(), current.end(), Normalized(key)) != current.end();
}

std::string Keyboard::Normalized(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace engine
