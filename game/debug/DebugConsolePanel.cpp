#include "game/debug/DebugConsolePanel.h"

#include <cstring>

#include <imgui.h>

#include "game/services/DebugConsole.h"

namespace canopy {

DebugConsolePanel::DebugConsolePanel() : entries(options.Entries()) {}

bool DebugConsolePanel::OpensFirst(const char* category) {
    for (const char* open : OPEN_CATEGORIES)
        if (std::strcmp(open, category) == 0) return true;
    return false;
}

void DebugConsolePanel::Draw() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr float MARGIN = 8.0f;
    ImGui::SetNextWindowPos(ImVec2(MARGIN, MARGIN), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(screen.x - 2 * MARGIN, screen.y * 0.75f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(TITLE)) {
        ImGui::TextUnformatted(DebugConsole::HELP_LINE);
        for (const char* category : DebugConsoleOptions::CATEGORIES) {
            ImGui::SetNextItemOpen(OpensFirst(category), ImGuiCond_FirstUseEver);
            if (!ImGui::CollapsingHeader(category)) continue;
            ImGui::PushID(category);
            for (const DebugConsoleEntry& entry : entries)
                if (entry.category == category) DrawEntry(entry);
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void DebugConsolePanel::RunChanges() {
    // Taken first: a change may restart the game.
    std::vector<std::function<void()>> due = std::move(changes);
    changes.clear();
    for (const std::function<void()>& change : due) change();
}

void DebugConsolePanel::DrawEntry(const DebugConsoleEntry& entry) {
    const char* label = entry.label.c_str();
    switch (entry.kind) {
        case DebugConsoleEntry::Kind::Button:
            if (ImGui::Button(label)) changes.push_back(entry.press);
            return;
        case DebugConsoleEntry::Kind::Toggle: {
            bool on = entry.isOn();
            if (ImGui::Checkbox(label, &on)) changes.push_back([&entry, on] { entry.setOn(on); });
            return;
        }
        case DebugConsoleEntry::Kind::ReadOnly:
            ImGui::Text("%s: %d", label, entry.value());
            return;
        case DebugConsoleEntry::Kind::Choice: {
            const int chosen = entry.chosen();
            const char* shown = chosen >= 0 && chosen < static_cast<int>(entry.choices.size())
                                    ? entry.choices[static_cast<std::size_t>(chosen)].c_str()
                                    : "";
            if (!ImGui::BeginCombo(label, shown)) return;
            for (std::size_t i = 0; i < entry.choices.size(); ++i)
                if (ImGui::Selectable(entry.choices[i].c_str(), static_cast<int>(i) == chosen))
                    changes.push_back([&entry, i] { entry.choose(static_cast<int>(i)); });
            ImGui::EndCombo();
            return;
        }
    }
}

}  // namespace canopy
