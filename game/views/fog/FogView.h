#pragma once
// A fog cover over a region of an area. While it stands, the job entity views
// and character spots of its area that lie under its box collider (all of
// the area's, without a collider) are covered: the views refuse taps and
// the spots are switched off. It lifts when its trigger entity's job
// completes, its trigger key is set or the player reaches its level; then
// it frees what it covered, sets its own key, plays the fog sound, lets its
// rock crumble and fades out. Its state is not saved: every start derives
// it from the world. A tap tells what lifts it.
//
// Covers count: a view or spot under two fogs is freed only when the last
// of them lifts.
//
// Authored fields: "clickSound", "customTapLabel" (a term), "unlockLevel",
// "progressionKeyTrigger", "activateKeyOnDissolve" ({"guid"} or a guid
// text), "dissolveTrigger" (path of a StaticEntityView), "rock" (path of a
// FogRockComponent).

#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/input/Gesture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class CharacterSpotComponent;
class ClickerComponent;
class FogRockComponent;
class Job;
class JobEntityView;
class StaticEntityView;

class FogView : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.75f;

    std::string clickSound;
    std::string customTapLabel;
    int unlockLevel = 0;
    ProgressionKey progressionKeyTrigger;
    engine::Handle<StaticEntityView> dissolveTrigger;
    ProgressionKey activateKeyOnDissolve;
    engine::Handle<FogRockComponent> rock;

    int UnlockLevel() const { return unlockLevel; }
    bool IsCovering() const { return state == State::Covering; }
    bool IsDissolving() const { return state == State::Dissolving; }

    // Lifts the fog at once, whatever its triggers.
    void ForceTrigger() { HandleTrigger(true); }
    // Frees what the fog covers, dissolves it, sets its key, plays the sound.
    void HandleTrigger(bool instant = true);
    // The rock first; then the fog goes at once, or fades after the rock's delay.
    void Dissolve(bool instant = true);

    // What a tap shows: the custom label's text, else the level text; empty
    // when the fog has neither.
    std::string TapLabel() const;

    // Whether any standing fog covers the view (or spot).
    static bool IsCovered(const JobEntityView* view);
    static bool IsCovered(const CharacterSpotComponent* spot);
    // The fog stands over the object's place now (animal spawn points ask).
    bool Covers(const engine::SceneObject& object) const { return IsCovering() && LiesUnder(object); }

    const std::vector<engine::Handle<JobEntityView>>& ObscuredViews() const { return obscuredViews; }
    const std::vector<engine::Handle<CharacterSpotComponent>>& ObscuredCharacterSpots() const { return obscuredSpots; }

    // The start-up step (on GameInitializedSignal): gather, then lift at
    // once or cover.
    void Initialize();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class State { Waiting, Covering, Dissolving };

    void Gather();
    bool LiesUnder(const engine::SceneObject& object) const;
    bool HasLiftedAtStartUp() const;
    void Cover();
    void Uncover();
    void StartFade();

    void OnTriggerJobCompleted(Job*) { HandleTrigger(false); }
    void OnProgressionKeyChanged(const ProgressionKey& key, bool added);
    void OnLeveledUp();
    void OnTapped(const engine::Gesture& gesture);

    State state = State::Waiting;
    std::vector<engine::Handle<JobEntityView>> obscuredViews;
    std::vector<engine::Handle<CharacterSpotComponent>> obscuredSpots;
    ClickerComponent* clicker = nullptr;
    engine::ConnectionGroup busListeners;
    engine::ScopedConnection triggerJobCompleted;
    engine::ScopedConnection tapped;
    // The wait for the rock, then the fade; both end with the fog.
    engine::RoutineHandle fadeDelay;
    engine::Sequence fade;

    // The fogs that cover now, for the cover count.
    static inline std::vector<FogView*> standing;
};

}  // namespace canopy
