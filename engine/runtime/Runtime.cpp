#include "engine/runtime/Runtime.h"

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferences.h"

namespace engine {
namespace {

Runtime* current = nullptr;

SceneManager::SceneSource DirectorySource(std::filesystem::path scenesFolder) {
    return [folder = std::move(scenesFolder)](const std::string& name) -> std::optional<nlohmann::json> {
        // Scene names come from code, but keep them to plain file names anyway.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
            return std::nullopt;
        std::ifstream file(folder / (name + ".json"));
        if (!file) return std::nullopt;
        try {
            return nlohmann::json::parse(file);
        } catch (const std::exception& e) {
            Log::Error("Scenes/" + name + ".json is not valid JSON: " + e.what());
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
      previous(current) {
    SceneManager::SceneSource source = options.sceneSource
                                           ? std::move(options.sceneSource)
                                           : DirectorySource(contentRoot / "Scenes");
    current = this;
    scenes = std::make_unique<SceneManager>(*this, std::move(source), registry);
}

Runtime::~Runtime() {
    current = this;
    scenes->UnloadAllNow();
    routines.StopAll();
    scenes.reset();
    assets.reset();
    current = previous;
}

AssetDatabase& Runtime::Assets() {
    if (!assets) assets = std::make_unique<AssetDatabase>(contentRoot / "Resources", assetTypes);
    return *assets;
}

Runtime& Runtime::Current() { return *current; }
Runtime* Runtime::CurrentOrNull() { return current; }

void Runtime::RunFrame(float unscaledSeconds) {
    if (quit) return;
    time.BeginFrame(unscaledSeconds);
    clock->OnFrame(time.UnscaledDeltaTime());
    scenes->ProcessPending();
    EarlyPass();
    routines.Tick();
    LatePass();
    DestroyPending();
}

void Runtime::EarlyPass() {
    // Components enabled during this pass start next frame.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live[i];
        if (!c || c->IsDestroyPending()) continue;
        if (!c->started) {
            c->started = true;
            c->Start();
            if (live[i] != c) continue;  // Start disabled it
        }
        c->Update();
    }
}

void Runtime::LatePass() {
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live[i];
        if (c && c->started && !c->IsDestroyPending()) c->LateUpdate();
    }
}

void Runtime::RegisterLive(Component& component) {
    if (component.liveIndex >= 0) return;
    component.liveIndex = static_cast<std::ptrdiff_t>(live.size());
    live.push_back(&component);
    ++liveCount;
}

void Runtime::UnregisterLive(Component& component) {
    if (component.liveIndex < 0) return;
    live[static_cast<std::size_t>(component.liveIndex)] = nullptr;
    component.liveIndex = -1;
    --liveCount;
    liveHasGaps = true;
}

void Runtime::CompactLive() {
    if (!liveHasGaps) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < live.size(); ++read) {
        Component* c = live[read];
        if (!c) continue;
        c->liveIndex = static_cast<std::ptrdiff_t>(write);
        live[write++] = c;
    }
    live.resize(write);
    liveHasGaps = false;
}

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
        components.swap(destroyComponents);
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c) continue;
            if (c->enabledCalled) {
                c->enabledCalled = false;
                UnregisterLive(*c);
                c->OnDisable();
            }
            if (c->awoken) c->OnDestroy();
            routines.StopAllOf(c->Life().get());
            SceneObject& owner = c->GetSceneObject();
            auto& list = owner.components;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<Handle<SceneObject>> objects;
        objects.swap(destroyObjects);
        for (auto& handle : objects) {
            SceneObject* object = handle.Get();
            if (!object) continue;
            // Leave the hierarchy's live state first, as if deactivated.
            object->Walk([&](SceneObject& node) {
                for (auto& c : node.components) {
                    if (c->enabledCalled) {
                        c->enabledCalled = false;
                        UnregisterLive(*c);
                        c->OnDisable();
                    }
                }
            });
            object->Walk([&](SceneObject& node) {
                for (auto& c : node.components) {
                    if (c->awoken) c->OnDestroy();
                    routines.StopAllOf(c->Life().get());
                }
            });
            if (SceneObject* parent = object->Parent()) {
                auto& list = parent->children;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == object; });
                if (it != list.end()) list.erase(it);
            } else if (Scene* scene = object->GetScene()) {
                scene->ReleaseRoot(object);
            }
        }
    }
    CompactLive();
}

void Runtime::SetPaused(bool paused) {
    const std::vector<Component*> snapshot = live;
    for (Component* c : snapshot)
        if (c && !c->IsDestroyPending()) c->OnApplicationPause(paused);
}

void Runtime::Quit() {
    if (quit) return;
    const std::vector<Component*> snapshot = live;
    for (Component* c : snapshot)
        if (c && !c->IsDestroyPending()) c->OnApplicationQuit();
    quit = true;
    scenes->UnloadAllNow();
    routines.StopAll();
    live.clear();
    liveCount = 0;
}

}  // namespace engine
