#pragma once
// What a component sees while its authored fields are read from a scene or
// template file: the file's name for messages, the scene's objects for
// references by path, and a list of steps deferred until the whole tree
// exists (references may point forward).

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Scene;

class SceneReadContext {
public:
    SceneReadContext(std::string sourceName, Scene* scene, SceneObject* templateRoot)
        : source(std::move(sourceName)), targetScene(scene), root(templateRoot) {}

    const std::string& Source() const { return source; }
    void SetRoot(SceneObject* templateRoot) { root = templateRoot; }

    // Logs "<source>: field '<field>': <message>" as an authoring error.
    void Error(const std::string& field, const std::string& message);
    int ErrorCount() const { return errors; }

    // A path is looked up from the scene's roots, or from the template's root
    // when reading a template ("Root/Child"; "." is the template root).
    SceneObject* FindObject(const std::string& path) const;

    // Runs after every object of the file exists.
    void Defer(std::function<void()> step) { deferred.push_back(std::move(step)); }
    void RunDeferred();

    // Reads field as a path and fills the handle once the tree is built.
    template <class T>
    void ReferenceComponent(const nlohmann::json& fields, const char* field, Handle<T>& slot);
    void ReferenceObject(const nlohmann::json& fields, const char* field, Handle<SceneObject>& slot);
    // Reads field as a list of paths, one handle per entry in authored order;
    // the list must stay where it is until the tree is built.
    void ReferenceObjectList(const nlohmann::json& fields, const char* field, std::vector<Handle<SceneObject>>& slots);

private:
    // Reads field as a path and, once the tree is built, hands the object
    // found there (or null) to the step.
    void DeferPath(const nlohmann::json& fields, const char* field,
                   std::function<void(SceneObject*, const std::string&)> step);

    std::string source;
    Scene* targetScene;
    SceneObject* root;
    std::vector<std::function<void()>> deferred;
    int errors = 0;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
void SceneReadContext::ReferenceComponent(const nlohmann::json& fields, const char* field,
                                          Handle<T>& slot) {
    DeferPath(fields, field, [this, field, &slot](SceneObject* object, const std::string& path) {
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) {
            Error(field, "no matching component at '" + path + "'");
            return;
        }
        slot = Handle<T>(component);
    });
}

}  // namespace engine
