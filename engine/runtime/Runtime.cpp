/*
 * Builds the engine's subsystems, drives them in a fixed order each frame and takes them down
 * again. Enabled components sit in pass lists that the early and late passes walk by index,
 * calling into them through CallbackGuard. Destroy requests are only queued as handles;
 * DestroyPending carries them out after the late pass and then closes the gaps in the lists. Named
 * random streams all derive from the one main generator.
 */
#include "engine/runtime/Runtime.h"

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/CallbackGuard.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Each runtime saves the value it found here in previous and puts it back when destroyed, so
// nested runtimes must be destroyed in reverse order of construction.
Runtime* current = nullptr;

// The returned function owns its folder but holds errors by reference, so errors must outlive it.
SceneManager::SceneSource DirectorySource(std::filesystem::path scenesFolder, ContentErrors& errors) {
    return [folder = std::move(scenesFolder), &errors](const std::string& name) -> std::optional<nlohmann::json> {
        // Scene names come from code, but keep them to plain file names anyway.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
            return std::nullopt;
        std::ifstream file(folder / (name + ".json"));
        // A missing file just yields no scene, while one that fails to parse is also logged and
        // reported.
        if (!file) return std::nullopt;
        try {
            return nlohmann::json::parse(file);
        } catch (const std::exception& e) {
            Log::Error("Scenes/" + name + ".json is not valid JSON: " + e.what());
            errors.Report("Scenes/" + name + ".json", std::string("not valid JSON: ") + e.what());
            return std::nullopt;
        }
    };
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : contentRoot(std::move(options.contentRoot)),
      clock(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      random(options.seedRandom ? Random(options.randomSeed) : Random()),
      preferences(options.preferences ? std::move(options.preferences)
                                      : std::make_shared<MemoryPreferences>()),
      rendering(std::make_unique<RenderSystem>()),
      audio(std::make_unique<AudioSystem>()),
      ui(std::make_unique<UiSystem>(*rendering, contentRoot)),
      previous(current) {
    audio->UseRandom(RandomStream("audio"));
    gestures.SetEventObserver([this](const InputEvent& event) { ui->HandleEvent(event); });
    gestures.SetOverUiTest([this](Vector2 point, SceneObject* target) { return ui->IsOverUI(point, target); });
    SceneManager::SceneSource source = options.sceneSource
                                           ? std::move(options.sceneSource)
                                           : DirectorySource(contentRoot / "Scenes", contentErrors);
    // Set before the scene manager and template library are built, so that code they run can
    // already reach this runtime through Current().
    current = this;
    scenes = std::make_unique<SceneManager>(*this, std::move(source), registry, &contentErrors);
    templates = std::make_unique<TemplateLibrary>(contentRoot / "Templates", *scenes, &contentErrors);
    LoadAudioEvents();
}

Runtime::~Runtime() {
    // A later runtime may be current by now; callbacks sent during the unload must find this one.
    // Scenes go first, while the routines, tweens and assets still exist, and the template library
    // goes before the scene manager it was given a reference to.
    current = this;
    scenes->UnloadAllNow();
    routines.StopAll();
    tweens.Clear();
    templates.reset();
    scenes.reset();
    assets.reset();
    current = previous;
}

void Runtime::LoadAudioEvents() {
    const std::filesystem::path folder = contentRoot / "Audio";
    // Content without sound events plays silent.
    if (contentRoot.empty() || !std::filesystem::exists(folder / "Events.json")) return;
    audio->LoadEvents(folder, contentErrors);
}

void Runtime::UpdateAudio() {
    // An explicit listener object wins over the main camera. With neither, the listener keeps its
    // last pose and the audio still updates.
    const SceneObject* ear = audio->ListenerObject();
    if (!ear)
        if (const Camera* camera = rendering->MainCamera()) ear = &camera->GetSceneObject();
    if (ear) audio->SetListener(ear->WorldPosition(), ear->WorldRotation());
    audio->Update(time.UnscaledDeltaTime());
}

AssetDatabase& Runtime::Assets() {
    if (!assets) assets = std::make_unique<AssetDatabase>(contentRoot / "Resources", assetTypes, &contentErrors);
    return *assets;
}

Random& Runtime::RandomStream(const std::string& name) {
    const auto found = randomStreams.find(name);
    if (found != randomStreams.end()) return found->second;
    // Map nodes do not move when others are added, so a reference handed out earlier stays valid.
    return randomStreams.emplace(name, random.Stream(name)).first->second;
}

void Runtime::SeedRandom(std::uint64_t seed) {
    random.Seed(seed);
    // Assigns into the existing streams, so callers holding a reference draw from the new seed
    // too.
    for (auto& [name, stream] : randomStreams) stream = random.Stream(name);
}

std::string Runtime::NewGuid() { return Guid::NewText(RandomStream("guids")); }

// Needs a living runtime, as it dereferences the pointer unchecked; code that may run without one
// uses CurrentOrNull.
Runtime& Runtime::Current() { return *current; }
Runtime* Runtime::CurrentOrNull() { return current; }

void Runtime::RunFrame(float unscaledSeconds) {
    if (quit) return;
    time.BeginFrame(unscaledSeconds);
    clock->OnFrame(time.UnscaledDeltaTime());
    Keyboard::Device().BeginFrame();
    // Runs before the early pass takes its count, so components registered by a load here get
    // their Start in this same frame.
    scenes->ProcessPending();
    EarlyPass();
    routines.Tick();
    tweens.Update(time.DeltaTime(), time.UnscaledDeltaTime());
    LatePass();
    DestroyPending();
    UpdateAudio();
    // The shaders' clock: seconds of game time since the start.
    rendering->SetGlobalFloat("_Time", static_cast<float>(time.Time()));
    rendering->RenderFrame();
}

void Runtime::EarlyPass() {
    // Components enabled during this pass start next frame.
    const std::size_t count = early.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = early.At(i);
        if (!c || c->IsDestroyPending()) continue;
        if (!c->started) {
            // Set before the call, so Start is not run a second time however it ends.
            c->started = true;
            CallbackGuard::Run(*c, [c] { c->Start(); });
            // Start may also disable and re-enable the component, which moves it to the end of the
            // list. With 5 entries, one from slot 2 lands in slot 5, outside this pass, and gets
            // its first Update next frame.
            if (early.At(i) != c) continue;  // Start disabled it
        }
        CallbackGuard::Run(*c, [c] { c->Update(); });
        // Tested after the call, so such a component has run Update once before it leaves the
        // list; RegisterLive then keeps it out when it is enabled again.
        if (c->hasNoUpdate) early.Remove(*c);
    }
}

void Runtime::LatePass() {
    const std::size_t count = late.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = late.At(i);
        // A component enabled after the early pass took its count is listed here but has not
        // started; it gets no LateUpdate until its Start has run.
        if (!c || !c->started || c->IsDestroyPending()) continue;
        CallbackGuard::Run(*c, [c] { c->LateUpdate(); });
        if (c->hasNoLateUpdate) late.Remove(*c);
    }
}

void Runtime::RegisterLive(Component& component) {
    live.Add(component);
    // Start runs in the early pass, so every component goes there first.
    if (!component.hasNoUpdate || !component.started) early.Add(component);
    if (!component.hasNoLateUpdate) late.Add(component);
}

// Leaves gaps rather than moving entries, so a component may be disabled in the middle of a pass.
void Runtime::UnregisterLive(Component& component) {
    live.Remove(component);
    early.Remove(component);
    late.Remove(component);
}

void Runtime::CompactPasses() {
    live.Compact();
    early.Compact();
    late.Compact();
}

// Only records a handle, so the object stays usable for the rest of the frame. An object that is
// neither a scene object nor a component is ignored.
void Runtime::RequestDestroy(Object& object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        destroyObjects.emplace_back(sceneObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        destroyComponents.emplace_back(component);
}

void Runtime::DestroyPending() {
    // Destroying may request more destruction; keep going until settled.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        std::vector<Handle<Component>> components;
        // Callbacks below may queue more requests; swapping the batch out keeps them from growing
        // the vector being walked, and the outer loop picks them up.
        components.swap(destroyComponents);
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c) continue;
            if (c->enabledCalled) {
                // Cleared before the callback, so a later check of the flag does not send
                // OnDisable twice.
                c->enabledCalled = false;
                UnregisterLive(*c);
                CallbackGuard::Run(*c, [c] { c->OnDisable(); });
            }
            if (c->awoken) CallbackGuard::Run(*c, [c] { c->OnDestroy(); });
            // StopAllOf matches owners by their life pointer, so this must come before the
            // component is freed. No routine pass is under way here, so the coroutine frames are
            // released at once.
            routines.StopAllOf(c->Life().get());
            // Fetched while the component still exists; the erase below frees it.
            SceneObject& owner = c->GetSceneObject();
            auto& list = owner.components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
            owner.ForgetLookups();
        }
        std::vector<Handle<SceneObject>> objects;
        objects.swap(destroyObjects);
        for (auto& handle : objects) {
            SceneObject* object = handle.Get();
            // The handle is empty when the object has already gone, for example along with a
            // parent destroyed earlier in this batch.
            if (!object) continue;
            // Leave the hierarchy's live state first, as if deactivated.
            object->Walk([&](SceneObject& node) {
                for (auto& c : node.components) {
                    if (c->enabledCalled) {
                        c->enabledCalled = false;
                        UnregisterLive(*c);
                        CallbackGuard::Run(*c, [&c] { c->OnDisable(); });
                    }
                }
            });
            // A second walk, so that every OnDisable in the tree has been sent before the first
            // OnDestroy.
            object->Walk([&](SceneObject& node) {
                for (auto& c : node.components) {
                    if (c->awoken) CallbackGuard::Run(*c, [&c] { c->OnDestroy(); });
                    routines.StopAllOf(c->Life().get());
                }
            });
            // The parent's child list owns the object, so erasing it there frees it; an object
            // without a parent is a root and is released by its scene.
            if (SceneObject* parent = object->Parent()) {
                auto& list = parent->children;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
                if (it != list.end()) {
                    list.erase(it);
                    parent->TellChildrenChanged();
                }
            } else if (Scene* scene = object->GetScene()) {
                scene->ReleaseRoot(object);
            }
        }
    }
    // Compacting changes slots, so it waits until both passes are over.
    CompactPasses();
}

// A copy without gaps, so callbacks that enable or disable components do not disturb the caller's
// loop.
std::vector<Component*> Runtime::LiveComponents() const {
    std::vector<Component*> result;
    result.reserve(live.Count());
    for (std::size_t i = 0; i < live.Size(); ++i)
        if (Component* c = live.At(i)) result.push_back(c);
    return result;
}

void Runtime::SetPaused(bool paused) {
    // A component disabled by an earlier callback in this loop is still told, since the list was
    // taken beforehand.
    for (Component* c : LiveComponents())
        if (c->IsAlive() && !c->IsDestroyPending()) CallbackGuard::Run(*c, [c, paused] { c->OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quit) return;
    for (Component* c : LiveComponents())
        if (c->IsAlive() && !c->IsDestroyPending()) CallbackGuard::Run(*c, [c] { c->OnApplicationQuit(); });
    // From here on RunFrame returns at once, so no pass runs after the scenes are unloaded.
    quit = true;
    scenes->UnloadAllNow();
    routines.StopAll();
    live.Clear();
    early.Clear();
    late.Clear();
}

}  // namespace engine
