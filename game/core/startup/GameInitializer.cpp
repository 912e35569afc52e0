#include "game/core/startup/GameInitializer.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/BuildParameters.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/core/startup/AuthoredWorld.h"
#include "game/core/startup/ContentFailure.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/views/GridEntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/dialogs/DialogState.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/goals/AchievementLibrary.h"
#include "game/economy/ItemType.h"
#include "game/save/SaveAlert.h"
#include "game/save/SaveBackup.h"
#include "game/save/SaveSafeguard.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "game/services/Analytics.h"
#include "game/services/CloudSave.h"
#include "game/services/DebugConsole.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/Notifications.h"
#include "game/services/SocialService.h"
#include "game/states/GameFSM.h"
#include "game/ui/screens/FadeScreen.h"
#include "game/world/Character.h"
#include "game/world/World.h"

namespace canopy {
namespace {

constexpr const char* LOAD_FAILURE = "Catched exception where the game could not load: ";

void LogLoadFailure(const std::exception& e) { engine::Log::Error(std::string(LOAD_FAILURE) + e.what()); }

// The steps of loading that failed so far, and what the last one said.
int failedSteps = 0;
std::string lastStepFailure;

// Runs one step of loading; a failure is logged like an unreadable save and
// loading goes on, so the game still counts as loaded.
void RunStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        LogLoadFailure(e);
        ++failedSteps;
        lastStepFailure = e.what();
    } catch (...) {
        engine::Log::Error(std::string(LOAD_FAILURE) + "unknown exception");
        ++failedSteps;
        lastStepFailure = "unknown exception";
    }
}

std::string SecondsText(double seconds) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

void GameInitializer::Awake() {
    if (BuildParameters::DebugBuild() &&
        WrenBuilder::WrenBuilderConfigurations::GetParameter<bool>("enableDebugConsole"))
        DebugConsole::Initialize();
    GetRuntime().SetTargetFrameRate(60);
    engine::Preferences& prefs = GetRuntime().Prefs();
    if (prefs.GetInt(Snapshot::DELETE_ON_STARTUP_KEY, 0) == 1) prefs.DeleteKey(Snapshot::SAVEFILE_PREFERENCES_KEY);
    StartRoutine(LoadSnapshotRoutine());
}

void GameInitializer::Start() {
    Analytics::Initialize();
    InAppPurchasing::Initialize();
    Analytics::Service().Prewarm();
    CloudSave::Initialize();
    SocialService::Initialize();
}

void GameInitializer::Update() {
    Notifications::DeliverDue();
    DebugConsole::Update(engine::Keyboard::Device());
    if (!isGameLoaded) return;
    const std::shared_ptr<World>& world = World::Instance();
    if (!world) return;
    const float elapsed = GetRuntime().Time().DeltaTime();
    world->Tick(elapsed);
    world->Stats.SecondsPlayedInGame += elapsed;
}

void GameInitializer::OnDestroy() {
    isGameLoaded = false;
    InAppPurchasing::SetGameLoaded(false);
    ContentFailure::Clear();
    if (!achievementsListening) return;
    achievementsListening = false;
    if (const AchievementLibrary* library = AchievementLibrary::Instance()) library->StopListening();
}

std::shared_ptr<Snapshot> GameInitializer::LoadSnapshotFromPreferences(const std::string& key) {
    engine::Preferences& prefs = engine::Runtime::Current().Prefs();
    // A new game follows, and its first save would replace what the key holds.
    if (SaveSafeguard::KeepUnreadableValue(prefs, key)) return nullptr;
    std::shared_ptr<Snapshot> loaded;
    std::string text;
    try {
        text = prefs.GetString(key);
        loaded = Serialization::DeserializeSnapshot(text);
    } catch (const std::exception& e) {
        LogLoadFailure(e);
        SaveSafeguard::KeepUnreadableText(prefs, key, text);
        return nullptr;
    }
    SaveSafeguard::KeepIfNewer(prefs, key, text, *loaded);
    // A failed step leaves the snapshot migrated up to the step before it;
    // it is played so and saved as the current version, so the steps left
    // out never run: the original text is kept for that.
    try {
        SnapshotMigrator::Migrate(*loaded, text);
    } catch (const std::exception& e) {
        LogLoadFailure(e);
        SaveBackup::Keep(prefs, key, text,
                         "failed its migration after version " + std::to_string(loaded->MigrationVersion));
    }
    return loaded;
}

engine::Routine GameInitializer::LoadSnapshotRoutine() {
    snapshot = nullptr;
    progressTime = true;
    isNewGame = false;
    engine::Preferences& prefs = GetRuntime().Prefs();
    SaveSafeguard::ReportStore(prefs);
    if (prefs.HasKey(Snapshot::SNAPSHOT_PREFERENCES_KEY)) {
        snapshot = LoadSnapshotFromPreferences(Snapshot::SNAPSHOT_PREFERENCES_KEY);
        progressTime = false;
        // The new game that follows will be saved over the player's save.
        if (!snapshot && prefs.HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY) &&
            !SaveSafeguard::KeepUnreadableValue(prefs, Snapshot::SAVEFILE_PREFERENCES_KEY))
            SaveBackup::Keep(prefs, Snapshot::SAVEFILE_PREFERENCES_KEY, prefs.GetString(Snapshot::SAVEFILE_PREFERENCES_KEY),
                             "is replaced by a new game at the next save");
    } else if (prefs.HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY)) {
        snapshot = LoadSnapshotFromPreferences(Snapshot::SAVEFILE_PREFERENCES_KEY);
    }
    if (snapshot) {
        LoadGame(snapshot, progressTime, false);
        co_return;
    }

    engine::SceneManager& scenes = GetRuntime().Scenes();
    const auto worldLoad = scenes.LoadSceneAsync(WORLD_SCENE);
    while (!worldLoad->IsDone()) co_await engine::NextFrame{};
    engine::Log::Info("Loaded snapshot is null. Creating a fresh Snapshot");
    co_await engine::WaitForRoutine(StartRoutine(WaitForAsyncOperations(LoadAreaScenes())));

    RunStep([&] { snapshot = AuthoredWorld::NewSnapshot(); });
    // Building from the scenes failed: the game still starts, with an empty world.
    if (!snapshot) snapshot = Snapshot::Create({}, {});
    isNewGame = true;
    std::vector<std::shared_ptr<engine::AsyncOperation>> unloads{scenes.UnloadSceneAsync(WORLD_SCENE)};
    for (const std::string& area : areas) unloads.push_back(scenes.UnloadSceneAsync(area));
    co_await engine::WaitForRoutine(StartRoutine(WaitForAsyncOperations(std::move(unloads))));

    LoadGame(snapshot, progressTime, true);
}

std::vector<std::shared_ptr<engine::AsyncOperation>> GameInitializer::LoadAreaScenes() {
    std::vector<std::shared_ptr<engine::AsyncOperation>> loads;
    for (const std::string& area : areas) loads.push_back(GetRuntime().Scenes().LoadSceneAsync(area));
    return loads;
}

void GameInitializer::LoadGame(std::shared_ptr<Snapshot> loaded, bool progress, bool newGame) {
    snapshot = std::move(loaded);
    isNewGame = newGame;
    World::SetInstance(snapshot->World);
    if (newGame) {
        RunStep([&] {
            const AssetReferences* references = AssetReferences::Instance();
            const HardCurrencyBalancing* balancing = HardCurrencyBalancing::Instance();
            if (references && balancing)
                snapshot->World->Inventory.Add(references->HardCurrencyItemType, balancing->StartUpHardCurrency,
                                               Analytics::ItemSource::Story);
        });
    }
    StartRoutine(LoadRoutine(progress));
}

engine::Routine GameInitializer::WaitForAsyncOperations(std::vector<std::shared_ptr<engine::AsyncOperation>> operations) {
    if (operations.empty()) co_return;
    co_await engine::NextFrame{};
    while (true) {
        for (std::size_t i = operations.size(); i-- > 0;)
            if (!operations[i] || operations[i]->IsDone()) operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
        if (operations.empty()) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine GameInitializer::LoadRoutine(bool progress) {
    engine::SceneManager& scenes = GetRuntime().Scenes();
    const auto worldLoad = scenes.LoadSceneAsync(WORLD_SCENE);
    while (!worldLoad->IsDone()) co_await engine::NextFrame{};
    co_await engine::WaitForRoutine(StartRoutine(WaitForAsyncOperations(LoadAreaScenes())));
    co_await CloudSave::WaitForCloudsaveInitialization();
    co_await InAppPurchasing::WaitForIAPInitialization();
    const auto gameLoad = scenes.LoadSceneAsync(GAME_SCENE);
    while (!gameLoad->IsDone()) co_await engine::NextFrame{};

    if (!FinishLoading(progress)) co_return;

    GameFSM* fsm = nullptr;
    while (!fsm) {
        co_await engine::WaitForSeconds{STATE_MACHINE_POLL_INTERVAL};
        fsm = GetRuntime().FindObjectOfType<GameFSM>();
    }
    RunStep([] { Analytics::Service().DispatchGameInitialized(); });
    RunStep([fsm] { fsm->Begin(); });
}

bool GameInitializer::FinishLoading(bool progress) {
    World& world = *World::Instance();
    const int failedBefore = failedSteps;
    RunStep([&] { DestroyAuthoredGridEntityViews(); });
    RunStep([&] { InitializeSceneObjects(); });
    RunStep([&] { DialogState::InitializeQueue(world); });
    RunStep([&] { world.Initialize(); });
    RunStep([&] { AdvanceByTimeAway(progress); });
    // After the time away, so the kept texts count from what is left now.
    RunStep([&] { world.NotificationManager.ScheduleAll(); });
    RunStep([] { EventBus::GameInitializedSignal.Dispatch(); });
    RunStep([&] { OnAfterGameInitialize(); });
    // Broken content is played by nobody: the game stays unloaded and unsaved.
    if (ContentFailure::Check(GetRuntime())) return false;
    RunStep([] {
        RoutineHost::Delay(
            FADE_IN_DELAY,
            [] {
                if (FadeScreen* fade = FadeScreen::Instance()) fade->FadeFromWhite();
            },
            true, false);
    });
    if (failedSteps > failedBefore) BlockSavingOfHalfLinkedWorld();
    isGameLoaded = true;
    // Purchases the store delivered while loading are paid now.
    RunStep([] { InAppPurchasing::SetGameLoaded(true); });
    SaveAlert::ShowPending();
    return true;
}

void GameInitializer::BlockSavingOfHalfLinkedWorld() {
    // The installed world missed a step of loading: saved, it would replace
    // the good save with a half-linked one.
    Serialization::Block(Serialization::HALF_LINKED_ID);
    engine::Log::Error("GameInitializer: saving is off until the game quits, so the save stays as it was: a step of "
                       "loading failed after the world was installed (" + lastStepFailure + ")");
    SaveAlert::Raise(SaveAlert::CANNOT_SAVE);
}

void GameInitializer::AdvanceByTimeAway(bool progress) {
    World& world = *World::Instance();
    if (!progress) {
        world.Tick(1.0f);
        return;
    }
    const engine::DateTime now = GetRuntime().GetClock().UtcNow();
    // A clock set back would make the time away negative: nothing passed.
    const double seconds = std::max(0.0, now.SecondsSince(world.LastSaveTimeStamp));
    world.LastSaveTimeStamp = now;
    world.Tick(static_cast<float>(seconds));
    engine::Log::Info("Loaded game time progres: " + SecondsText(seconds));
}

void GameInitializer::InitializeSceneObjects() {
    SceneObjectLinker(*World::Instance()).Link();
    achievementsListening = true;
}

void GameInitializer::DestroyAuthoredGridEntityViews() {
    // They only serve to build a new game; the linking makes the real views.
    // Destroyed objects stay findable until the frame ends, so the area
    // graphs built in this frame still see them.
    for (GridEntityView* view : GetRuntime().FindObjectsOfType<GridEntityView>(true))
        engine::SceneObject::Destroy(&view->GetSceneObject());
}

void GameInitializer::OnAfterGameInitialize() {
    World& world = *World::Instance();
    for (const auto& character : world.Characters()) {
        if (!character->Job) continue;
        JobEntity* entity = character->Job->GetJobEntity();
        // A job on an entity without a view keeps running: nothing tells it is out of reach.
        if (!entity || !EntityView::HasView(entity)) continue;
        JobEntityView* view = EntityView::FindView(entity);
        if (view && (view->IsLocked() || !view->IsInteractable())) view->GetJobEntity()->CancelJob();
    }
    // An animal order that asks for an item the player cannot get now would never be filled.
    auto& orders = world.OrderManager;
    for (std::size_t i = orders.ActiveOrders.size(); i-- > 0;) {
        const std::shared_ptr<Order> order = orders.ActiveOrders[i];
        if (order && order->AsksForUnavailableItem()) orders.RemoveOrder(order.get());
    }
}

}  // namespace canopy
