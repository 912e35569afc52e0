/*
 * Writes a running raid's remaining time on its button and disposes the button once a refresh
 * finds the raid completed.
 */
#include "game/ui/utilitybar/UtilityBarWidgetRaidItem.h"

#include "engine/ui/Text.h"
#include "game/core/StringHelper.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"

namespace canopy {

void UtilityBarWidgetRaidItem::OnSetup(Raid* const& /*raid*/) { ShowCountdown(); }

void UtilityBarWidgetRaidItem::Refresh() {
    ShowCountdown();
    // Disposing comes last, after the countdown's nodes have been used.
    if (Data && Data->IsCompleted()) Dispose();
}

void UtilityBarWidgetRaidItem::ShowCountdown() {
    engine::SceneObject& root = GetSceneObject();
    const bool started = Data && Data->IsStarted();
    // Null for a raid that has not started, is completed or has no active node; the text is then
    // left as it was.
    const RaidNode* node = started && !Data->IsCompleted() ? Data->ActiveNode() : nullptr;
    if (engine::SceneObject* countdown = root.FindByPath("Button/Countdown"); countdown && node)
        if (auto* text = countdown->GetComponent<engine::Text>())
            text->SetText(StringHelper::GetCountdownText(node->TimeLeft, 2, true));
    // Visibility depends on the start alone, so a started raid without an active node keeps
    // showing its last text.
    ShowNode(root, "Button/Countdown", started);
}

std::string UtilityBarWidgetRaidItem::CountdownText() const {
    const engine::SceneObject* countdown = GetSceneObject().FindByPath("Button/Countdown");
    const engine::Text* text = countdown ? countdown->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
