#pragma once
// A tab made of an animated button: selected, it ignores clicks; its
// activeObjects show exactly while selected and its inactiveObjects while
// not. AnimatedTabGroup keeps one tab of a row selected and says which.

#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace canopy {

class AnimatedButton;

class AnimatedTab : public engine::Component {
public:
    Signal<AnimatedTab*> OnClick;
    std::vector<engine::Handle<engine::SceneObject>> activeObjects;
    std::vector<engine::Handle<engine::SceneObject>> inactiveObjects;

    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);
    // The name of the tab's object.
    const std::string& Id() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    void Initialize();
    void OnButtonClicked();

    bool isSelected = false;
    bool isInitialized = false;
    engine::Handle<AnimatedButton> animatedButton;
    engine::ScopedConnection buttonClick;
};

class AnimatedTabGroup : public engine::Component {
public:
    Signal<AnimatedTab*> OnTabSelect;
    std::vector<engine::Handle<AnimatedTab>> tabs;
    engine::Handle<AnimatedTab> defaultTab;
    bool resetOnEnable = true;

    // Selects the tab at the index; out of range logs an error and selects nothing.
    void SetSelectedTab(int index);
    void AddTab(AnimatedTab* tab);
    void ClearTabs();
    void SetDefaultTab(AnimatedTab* tab) { defaultTab = tab; }
    void ResetTabs() { SelectTab(defaultTab.Get()); }
    int TabCount() const { return static_cast<int>(tabs.size()); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SelectTab(AnimatedTab* tab);
    void OnTabClicked(AnimatedTab* tab) { SelectTab(tab); }

    engine::ConnectionGroup tabClicks;
};

}  // namespace canopy
