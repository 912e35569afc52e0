#pragma once
// The HUD over the world while nothing else is under way: buttons for the
// game's features with their badges, and the quest tooltip. It opens
// nothing itself: each press is raised as a signal for the active state.

#include <functional>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class AnimatedWidget;

class HUDScreen : public AbstractScreen<HUDScreen> {
public:
    Signal<> FaunaClickedSignal;
    Signal<> SettingsClickedSignal;
    Signal<> NewsfeedClickedSignal;
    Signal<> DecorationsClickedSignal;
    Signal<> AchievementsClickedSignal;
    Signal<> QuestClickedSignal;
    Signal<> WaterClickedSignal;

    // A quest was just added and its tooltip is due at the next show.
    bool ShowQuestAdded = false;
    // A completable quest was not announced yet.
    bool ShowQuestCompleted = false;

    // authored
    float questAddedWidgetShowDuration = 2.0f;

    // The newsfeed is not built yet: whether it has news (none until it is).
    static inline std::function<bool()> HasNewNews = [] { return false; };

    std::string GetScreenName() const override { return "NONE"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // Sets each badge from the world.
    void UpdateAlertWidgets();
    bool IsBadgeOn(const std::string& button) const;
    bool IsTooltipShown() const;
    std::string TooltipText() const;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    struct Entry {
        const char* name;
        Signal<> HUDScreen::*signal;
        engine::Handle<AnimatedButton> button;
        engine::Handle<engine::SceneObject> badge;
    };
    Entry* Find(const std::string& name);
    const Entry* Find(const std::string& name) const;
    void SetBadge(const std::string& name, bool on);

    Entry entries[7] = {
        {"Water", &HUDScreen::WaterClickedSignal, {}, {}},
        {"Fauna", &HUDScreen::FaunaClickedSignal, {}, {}},
        {"Newsfeed", &HUDScreen::NewsfeedClickedSignal, {}, {}},
        {"Settings", &HUDScreen::SettingsClickedSignal, {}, {}},
        {"Decorations", &HUDScreen::DecorationsClickedSignal, {}, {}},
        {"Achievements", &HUDScreen::AchievementsClickedSignal, {}, {}},
        {"Quest", &HUDScreen::QuestClickedSignal, {}, {}},
    };
    engine::Handle<AnimatedWidget> questTooltip;
    engine::Handle<engine::Text> questTooltipTextField;
    float timeShown = 0.0f;
    engine::RoutineHandle questAddedDelayRoutine;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
