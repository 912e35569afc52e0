/*
 * A click travels from the button to its tab, which passes itself on to the group, and the group
 * then sets the selected state of its whole row. A tab listens to its button only while
 * unselected, so clicking the selected tab raises nothing. Both the tab's own Awake and an earlier
 * SetSelected lead through the one-time Initialize, so either may come first.
 */
#include "game/ui/widgets/AnimatedTab.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

const std::string& AnimatedTab::Id() const { return GetSceneObject().Name(); }

void AnimatedTab::Awake() { Initialize(); }

void AnimatedTab::Initialize() {
    if (isInitialized) return;
    // Set before SetSelected, which calls Initialize again. It also keeps a late Awake from
    // deselecting a tab that the group has already selected.
    isInitialized = true;
    animatedButton = GetComponent<AnimatedButton>();
    SetSelected(false);
}

void AnimatedTab::SetSelected(bool selected) {
    Initialize();
    isSelected = selected;
    if (AnimatedButton* button = animatedButton.Get()) {
        // Dropping the old connection first keeps a tab that is deselected twice from holding two.
        buttonClick.Reset();
        if (!selected) buttonClick = button->OnClick.Connect(this, &AnimatedTab::OnButtonClicked);
    }
    for (const auto& object : activeObjects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(selected);
    for (const auto& object : inactiveObjects)
        if (engine::SceneObject* o = object.Get()) o->SetActive(!selected);
}

void AnimatedTab::OnButtonClicked() { OnClick.Dispatch(this); }

void AnimatedTab::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "activeObjects", activeObjects);
    context.ReferenceList(fields, "inactiveObjects", inactiveObjects);
}

void AnimatedTabGroup::Awake() {
    for (const auto& tab : tabs)
        if (AnimatedTab* t = tab.Get()) tabClicks += t->OnClick.Connect(this, &AnimatedTabGroup::OnTabClicked);
}

void AnimatedTabGroup::OnEnable() {
    if (resetOnEnable) SelectTab(defaultTab.Get());
}

void AnimatedTabGroup::SelectTab(AnimatedTab* selected) {
    // Null, or a tab outside the row, deselects every tab here. The event follows the loop, so
    // listeners find the row already in its new state.
    for (const auto& tab : tabs)
        if (AnimatedTab* t = tab.Get()) t->SetSelected(t == selected);
    OnTabSelect.Dispatch(selected);
}

void AnimatedTabGroup::SetSelectedTab(int index) {
    if (index < 0 || index >= TabCount()) {
        engine::Log::Error("Tried to select tab at index " + std::to_string(index) + " but index is out of bounds");
        return;
    }
    SelectTab(tabs[static_cast<std::size_t>(index)].Get());
}

void AnimatedTabGroup::AddTab(AnimatedTab* tab) {
    if (!tab) return;
    tabs.emplace_back(tab);
    tabClicks += tab->OnClick.Connect(this, &AnimatedTabGroup::OnTabClicked);
}

void AnimatedTabGroup::ClearTabs() {
    // Connections go together with the list, so a removed tab's clicks no longer change this
    // group's selection.
    tabClicks.Reset();
    tabs.clear();
}

void AnimatedTabGroup::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "tabs", tabs);
    context.ReferenceComponent(fields, "defaultTab", defaultTab);
    context.Read(fields, "resetOnEnable", resetOnEnable);
}

}  // namespace canopy
