#pragma once
// The engine instance: owns the frame time, the clock, the scenes, the
// component registry, the routines and the random source, and runs frames.
// Every random choice draws from its seeded Random or from one of its named
// streams, so one seed replays a run.
//
// One frame (RunFrame):
//   1. time advances (scaled and real); the clock hears the real seconds
//   2. pending scene loads and unloads are carried out
//   3. early pass: Start for components that have not started, then Update
//   4. routine pass, then the tween pass (Tweens())
//   5. late pass: LateUpdate
//   6. objects destroyed during the frame are removed
//   7. audio: the event layer hears the main camera's pose and updates its
//      voices (real seconds)
//   8. render: the render system draws the frame (nothing without a backend),
//      the UI canvases last, over the world
//
// Input is fed between frames: every raw event goes to Gestures().Feed,
// which hands it to the UI first (Ui().HandleEvent); the window run calls
// Gestures().Update once a frame, a scripted input its own Step.
//
// The runtime constructed last is the current one (Runtime::Current()) until
// it is destroyed; static facades of the game reach the engine through it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/ContentErrors.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/PassList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tween/TimelineBehaviour.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class AssetDatabase;
class AudioSystem;
class Preferences;
class RenderSystem;
class UiSystem;

struct RuntimeOptions {
    // content/ folder; scenes are read from its Scenes/ folder.
    std::filesystem::path contentRoot;
    // Defaults: the device clock; a random seed from the device's entropy.
    std::shared_ptr<Clock> clock;
    std::uint64_t randomSeed = 0;
    bool seedRandom = false;
    // Replaces reading scenes from contentRoot (tests).
    SceneManager::SceneSource sceneSource;
    // The preferences store; an in-memory one when not given.
    std::shared_ptr<Preferences> preferences;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    FrameTime& Time() { return time; }
    Clock& GetClock() { return *clock; }
    Random& GetRandom() { return random; }
    std::uint64_t RandomSeed() const { return random.GetSeed(); }
    // The stream of this name, derived from the seed and made on first use: a
    // feature drawing from its own stream never moves the others' choices.
    Random& RandomStream(const std::string& name);
    // Reseeds the main generator and every stream made so far.
    void SeedRandom(std::uint64_t seed);
    // A guid for an object the world report names, from the "guids" stream so
    // a seeded run names its objects alike (Guid::NewText for ids that must
    // differ from run to run).
    std::string NewGuid();
    ComponentRegistry& Components() { return registry; }
    SceneManager& Scenes() { return *scenes; }
    // Object trees under contentRoot/Templates.
    TemplateLibrary& Templates() { return *templates; }
    RoutineScheduler& Routines() { return routines; }
    // Tweens, advanced once per frame right after the routine pass.
    TweenManager& Tweens() { return tweens; }
    // The kinds of code-running timeline clips, by name.
    TimelineBehaviourRegistry& TimelineBehaviours() { return timelineBehaviours; }
    const TimelineBehaviourRegistry& TimelineBehaviours() const { return timelineBehaviours; }
    // The colliders of the loaded scenes and the queries against them.
    PhysicsWorld& Physics() { return physics; }
    // The touch gestures of the screen; the window or a scripted input feeds
    // it and advances its clock before each frame (the runtime does not).
    // The UI sees each event first.
    GestureRecognizer& Gestures() { return gestures; }
    Preferences& Prefs() { return *preferences; }
    // Register asset classes before the first use of Assets().
    AssetTypeRegistry& AssetTypes() { return assetTypes; }
    // The data assets under contentRoot/Resources, opened on first use.
    AssetDatabase& Assets();
    const std::filesystem::path& ContentRoot() const { return contentRoot; }
    // The authoring errors met so far by the scene, template and asset readers.
    engine::ContentErrors& ContentErrors() { return contentErrors; }
    // Cameras, renderers, materials and the backend that draws each frame's
    // end; a runtime given no backend draws nothing.
    RenderSystem& Rendering() { return *rendering; }
    // The sound events (read from contentRoot/Audio/Events.json when there is
    // one; a file that does not parse is a content error), over a silent
    // backend until the program sets one.
    AudioSystem& Audio() { return *audio; }
    // The canvases, drawn over the world, and the pointer input they take.
    UiSystem& Ui() { return *ui; }

    void RunFrame(float unscaledSeconds);

    // Application events, passed to every live component.
    void SetPaused(bool paused);
    // Sends the quit notice, then destroys every scene.
    void Quit();
    bool HasQuit() const { return quit; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level) { qualityLevel = level; }
    // The platform name the game reports (saves, analytics).
    const std::string& PlatformName() const { return platformName; }
    void SetPlatformName(std::string name) { platformName = std::move(name); }

    // Components of the class in every loaded scene, scenes in load order.
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& scene : scenes->Scenes())
            if (scene->IsLoaded()) scene->FindComponents(result, includeInactive);
        return result;
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Called by scene objects and components; not for game code.
    void RegisterLive(Component& component);
    void UnregisterLive(Component& component);
    void RequestDestroy(Object& object);
    std::size_t LiveComponentCount() const { return live.Count(); }

private:
    void EarlyPass();
    void LatePass();
    void DestroyPending();
    void UpdateAudio();
    void LoadAudioEvents();
    void CompactPasses();
    std::vector<Component*> LiveComponents() const;

    std::filesystem::path contentRoot;
    // Before the readers that report to it.
    engine::ContentErrors contentErrors;
    FrameTime time;
    std::shared_ptr<Clock> clock;
    Random random;
    std::map<std::string, Random, std::less<>> randomStreams;
    ComponentRegistry registry;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<TemplateLibrary> templates;
    RoutineScheduler routines;
    TweenManager tweens;
    TimelineBehaviourRegistry timelineBehaviours;
    PhysicsWorld physics;
    GestureRecognizer gestures;
    std::shared_ptr<Preferences> preferences;
    AssetTypeRegistry assetTypes;
    std::unique_ptr<AssetDatabase> assets;
    std::unique_ptr<RenderSystem> rendering;
    std::unique_ptr<AudioSystem> audio;
    // After the render system, which it draws through.
    std::unique_ptr<UiSystem> ui;

    // Every enabled and active component; those of them that update, and
    // those that update late.
    PassList live{&Component::liveIndex};
    PassList early{&Component::earlyIndex};
    PassList late{&Component::lateIndex};
    std::vector<Handle<SceneObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;

    int targetFrameRate = -1;
    int qualityLevel = 2;
    std::string platformName = "LinuxPlayer";
    bool quit = false;
    Runtime* previous = nullptr;
};

}  // namespace engine
