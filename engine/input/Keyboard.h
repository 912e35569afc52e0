#pragma once
// The keys that went down, frame by frame: the window (or a script) reports
// each press between frames to the device's keyboard, and during the next
// frame (Runtime::RunFrame begins it) WentDown tells whoever asks. Keys are
// SDL's names in lower case ("f1", "left", "a").

#include <string>
#include <vector>

namespace engine {

class Keyboard {
public:
    // The one keyboard of the device.
    static Keyboard& Device();

    // Seen during the next frame.
    void Press(std::string key);
    // Forgets every press (a fresh start in tests).
    void Clear();
    // At a frame's start: the presses since the last frame become this frame's.
    void BeginFrame();
    bool WentDown(const std::string& key) const;
    const std::vector<std::string>& PressedThisFrame() const { return current; }

    // SDL's key name ("F1", "Left") in the form kept here.
    static std::string Normalized(std::string name);

private:
    std::vector<std::string> pending;
    std::vector<std::string> current;
};

}  // namespace engine
