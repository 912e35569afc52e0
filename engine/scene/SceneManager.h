#pragma once
// Loads and unloads scenes additively. A request takes effect at the start
// of the next frame; its AsyncOperation reports IsDone() from then on, so
// callers poll it once per frame.
//
// Scene files are JSON:
//   { "name": "World", "objects": [ <object>... ] }
//   <object> = { "name": "Light", "active": true, "layer": 0,
//                "position": [x, y, z], "rotation": [x, y, z] (Euler degrees),
//                "scale": [x, y, z],
//                "components": [ { "$type": "Registered", "enabled": true, ...fields } ],
//                "children": [ <object>... ] }
// Template files (cloned at run time) hold one <object>.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"

namespace engine {

class ComponentRegistry;
class ContentErrors;
class Runtime;
class SceneReadContext;

class AsyncOperation {
public:
    bool IsDone() const { return done; }
    // False when the operation ended without doing its work (unknown scene).
    bool Succeeded() const { return succeeded; }

private:
    friend class SceneManager;
    bool done = false;
    bool succeeded = false;
};

class SceneManager {
public:
    // Returns the JSON of a scene by name, or nothing when there is none.
    using SceneSource = std::function<std::optional<nlohmann::json>(const std::string& name)>;

    // Authoring errors of the scenes and objects it builds, and scenes that
    // are missing, also go to contentErrors when given.
    SceneManager(Runtime& runtime, SceneSource source, const ComponentRegistry& registry,
                 ContentErrors* contentErrors = nullptr);
    ~SceneManager();

    // With makeActive the scene becomes the active one as it loads, before
    // its objects wake, so the roots they make go into it (a scene that
    // replaces the one before, which the caller unloads when it is done).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool makeActive = false);
    // Unloads the first loaded scene of that name.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Restarts at a scene: at the next frame's start every loaded scene goes
    // (requests queued before this one are carried out first), then the
    // scene loads as the active one.
    std::shared_ptr<AsyncOperation> LoadSceneInPlaceOfAll(const std::string& name);

    // An empty scene, loaded at once (the program's own first scene, tests).
    Scene& CreateScene(const std::string& name);

    Scene* GetScene(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetScene(name) != nullptr; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }

    // Where new root objects go; the first scene loaded or created.
    Scene* ActiveScene() const { return active; }
    void SetActiveScene(Scene* scene) { active = scene; }

    // Builds an object tree from <object> JSON under the parent (or as a
    // root of the scene) and brings it to life. Errors name the source.
    SceneObject* Instantiate(const nlohmann::json& object, Scene& scene, SceneObject* parent,
                             const std::string& sourceName);
    // Copies an object that was built from content; keeps its current
    // name, active flag and local transform.
    SceneObject* Clone(const SceneObject& original, SceneObject* parent);

    // The runtime's frame-start step: carries out pending loads and unloads.
    void ProcessPending();
    // Destroys every scene at once (quitting).
    void UnloadAllNow();

    Runtime& GetRuntime() const { return runtime; }

    // How often a scene's JSON was asked of the source: once per scene name,
    // as each parsed scene is kept for its next load.
    std::size_t SourceReads() const { return sourceReads; }
    // Drops the kept JSON of a scene whose source changed, so its next load
    // reads it again (content never changes during a run; test scenes do).
    void ForgetSource(const std::string& name) { parsedScenes.erase(name); }

private:
    struct Pending {
        bool load;
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        bool makeActive = false;
        bool replaceAll = false;
    };

    void Load(const Pending& request);
    void Unload(const Pending& request);
    void DestroyScene(Scene& scene);
    void DestroyAllScenes();
    // The scene's JSON, read from the source on first use; null when there is none.
    std::shared_ptr<const nlohmann::json> SceneData(const std::string& name);
    std::unique_ptr<SceneObject> Build(const nlohmann::json& object, SceneReadContext& context,
                                       const std::shared_ptr<const nlohmann::json>& shared);

    Runtime& runtime;
    SceneSource source;
    const ComponentRegistry& registry;
    ContentErrors* contentErrors;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Pending> pending;
    Scene* active = nullptr;
    // The new game loads its area scenes twice: the second load reads
    // nothing.
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> parsedScenes;
    std::size_t sourceReads = 0;
};

}  // namespace engine
