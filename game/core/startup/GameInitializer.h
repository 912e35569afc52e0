#pragma once
// Where the game's own logic begins, and the frame driver of the model.
//
// When created it obtains the world (the saved snapshot, or a new one built
// from the authored scenes), installs it, loads the world, area and game
// scenes, links the world to them, advances it by the time the game was
// closed, announces GameInitializedSignal and hands over to the interaction
// state machine. From then on it ticks the world once per frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace canopy {

class Snapshot;

class GameInitializer : public engine::Component {
public:
    static constexpr const char* WORLD_SCENE = "World";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr float STATE_MACHINE_POLL_INTERVAL = 0.1f;
    static constexpr float FADE_IN_DELAY = 0.25f;

    // The area scenes, in load order.
    std::vector<std::string> areas{"Area1", "Area2", "Area3", "Area4"};

    // True once the world is linked and ticked for the time away; false again
    // when the component is destroyed.
    static bool IsGameLoaded() { return isGameLoaded; }

    // Reads, deserializes and migrates one stored snapshot; none when the
    // text cannot be read.
    static std::shared_ptr<Snapshot> LoadSnapshotFromPreferences(const std::string& key);

    void LoadGame(std::shared_ptr<Snapshot> snapshot, bool progressTime, bool isNewGame);
    static engine::Routine WaitForAsyncOperations(std::vector<std::shared_ptr<engine::AsyncOperation>> operations);
    void InitializeSceneObjects();
    void DestroyAuthoredGridEntityViews();
    void OnAfterGameInitialize();

    bool IsNewGame() const { return isNewGame; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine LoadSnapshotRoutine();
    engine::Routine LoadRoutine(bool progressTime);
    std::vector<std::shared_ptr<engine::AsyncOperation>> LoadAreaScenes();
    void AdvanceByTimeAway(bool progressTime);
    // False when the content failed to load (ContentFailure).
    bool FinishLoading(bool progressTime);
    void BlockSavingOfHalfLinkedWorld();

    static inline bool isGameLoaded = false;
    std::shared_ptr<Snapshot> snapshot;
    bool progressTime = true;
    bool isNewGame = false;
    // The achievements listen from the linking of the world to the end of
    // this component, which comes before the runtime frees their types.
    bool achievementsListening = false;
};

}  // namespace canopy
