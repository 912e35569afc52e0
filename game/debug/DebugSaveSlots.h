#pragma once
// The debug console's save slots "SaveSlot1" to "SaveSlot3" in the
// preferences: a slot keeps a copy of "SaveFile", and loading one restarts
// the game from the intro with that copy as the save.
//
// An empty slot is refused, with a label saying so, before anything of the
// running game is touched: copied over "SaveFile" it would start a new game
// and the player's world would be lost.

#include <string>

namespace canopy {

class DebugSaveSlots {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr const char* EMPTY_SLOT_TERM = "Debug/Label/EmptySaveSlot";
    static constexpr const char* SAVED_LABEL = "Saved ";

    // "SaveSlot1" for slot 1.
    static std::string KeyOf(int slot);
    // Saves the world, copies "SaveFile" into the slot and labels it "Saved SaveSlotN".
    static void Save(int slot);
    // False (with the label) for an empty slot; else restarts from it.
    static bool Load(int slot);
    static bool IsEmpty(int slot);

private:
    static void ShowLabel(const std::string& text, bool negative);
};

}  // namespace canopy
