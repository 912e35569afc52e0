#pragma once
// The debug console's one window, drawn with Dear ImGui inside the
// overlay's frame: its help line, then the options by category, a button
// per action, a checkbox per flag, a number per read-only field and a
// combo box per choice. It only draws; what was pressed or changed runs
// between frames (RunChanges), as input does, never inside the drawing.

#include <functional>
#include <vector>

#include "game/debug/DebugConsoleEntry.h"
#include "game/debug/DebugConsoleOptions.h"

namespace canopy {

class DebugConsolePanel {
public:
    static constexpr const char* TITLE = "Debug console";
    // Open when the console first shows: what testers reach for most.
    static constexpr const char* OPEN_CATEGORIES[] = {"Time travel", "Progression", "Items", "Saveslots"};

    DebugConsolePanel();
    DebugConsolePanel(const DebugConsolePanel&) = delete;
    DebugConsolePanel& operator=(const DebugConsolePanel&) = delete;

    // Between ImGui's NewFrame and Render.
    void Draw();
    // Before the next frame: the presses and changes made in the last drawing.
    void RunChanges();
    DebugConsoleOptions& Options() { return options; }

private:
    void DrawEntry(const DebugConsoleEntry& entry);
    static bool OpensFirst(const char* category);

    DebugConsoleOptions options;
    std::vector<DebugConsoleEntry> entries;
    std::vector<std::function<void()>> changes;
};

}  // namespace canopy
