#pragma once
// One line of the guide character, as a dialog built in code, shown by the
// dialog screen; the action runs when the player has read it. The screen
// installs Show; until it does, the line is logged and read at once.

#include <functional>
#include <memory>
#include <string>

namespace canopy {

class Dialog;
class IDialog;

class GuideLine {
public:
    using Completed = std::function<void(IDialog*)>;
    // How a dialog reaches the screen; unset, the dialog state's way
    // (DialogState::ShowDialog).
    static inline std::function<void(IDialog*, Completed)> Show;

    // The guide (AssetReferences' Coco) says the text, then the action runs.
    static void Say(const std::string& text, std::function<void()> onRead);
    // Takes the line off the screen: the caller's state is left.
    static void Hide();
    // The line on screen now, kept alive until the next one.
    static const Dialog* Current() { return current.get(); }

private:
    static inline std::shared_ptr<Dialog> current;
};

}  // namespace canopy
