#pragma once
// What a component sees while its authored fields are read from a scene or
// template file: the typed field reads (errors name the file, the object's
// path, the component and the field), the scene's objects for references by
// path, and a list of steps deferred until the whole tree exists
// (references may point forward).

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Asset;
class SceneObject;
class Scene;

class SceneReadContext : public FieldReader {
public:
    SceneReadContext(std::string sourceName, Scene* scene, SceneObject* templateRoot)
        : source(std::move(sourceName)), targetScene(scene), root(templateRoot) {}

    const std::string& Source() const { return source; }
    void SetRoot(SceneObject* templateRoot) { root = templateRoot; }

    // Where the reads are: the builder enters each object by name (its path
    // grows and shrinks with the tree) and names each component it reads.
    void EnterObject(const std::string& name);
    void LeaveObject();
    void SetComponent(std::string type) { location.component = std::move(type); }
    // The path of the object being read, from the file's root.
    const std::string& ObjectPath() const { return location.object; }

    // Logs "<source>: object '<path>', component '<type>', field '<field>':
    // <message>" as an authoring error.
    void Error(const std::string& field, const std::string& message) override;
    int ErrorCount() const { return errors; }

    bool ReadEase(const nlohmann::json& fields, const char* field, Ease& value) {
        return ReadName(fields, field, value, EaseFromName, "ease");
    }

    // A path is looked up from the scene's roots, or from the template's root
    // when reading a template ("Root/Child"; "." is the template root).
    SceneObject* FindObject(const std::string& path) const;

    // Runs after every object of the file exists; errors it reports name the
    // object and component being read when it was deferred.
    void Defer(std::function<void()> step);
    void RunDeferred();

    // Reads field as a path and fills the handle once the tree is built.
    template <class T>
    void ReferenceComponent(const nlohmann::json& fields, const char* field, Handle<T>& slot);
    void ReferenceObject(const nlohmann::json& fields, const char* field, Handle<SceneObject>& slot);
    // Reads field as a list of paths, one handle per entry in authored order
    // (a null entry stays empty); the list must stay where it is until the
    // tree is built.
    template <class T>
    void ReferenceList(const nlohmann::json& fields, const char* field, std::vector<Handle<T>>& slots);

    // The assets of class T whose guids the field lists, in authored order;
    // a guid that names no such asset is an error naming what (the class as
    // the author knows it) and is left out.
    template <class T>
    std::vector<const T*> ReadAssetList(const nlohmann::json& fields, const char* field, const std::string& what);

private:
    struct Location {
        std::string object;
        std::string component;
    };

    // Reads value as a path and, once the tree is built, hands the object
    // found there (or null) to the step.
    void DeferPath(const nlohmann::json& value, const std::string& name,
                   std::function<void(SceneObject*, const std::string&)> step);
    template <class T> static T* Pick(SceneObject* object);
    const Asset* FindAsset(const std::string& guid) const;

    std::string source;
    Scene* targetScene;
    SceneObject* root;
    std::vector<std::size_t> pathEnds;
    Location location;
    std::vector<std::function<void()>> deferred;
    int errors = 0;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

namespace engine {

template <class T> T* SceneReadContext::Pick(SceneObject* object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return object;
    else
        return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
void SceneReadContext::ReferenceComponent(const nlohmann::json& fields, const char* field, Handle<T>& slot) {
    if (!Has(fields, field)) return;
    DeferPath(fields[field], field, [this, field, &slot](SceneObject* object, const std::string& path) {
        T* found = Pick<T>(object);
        if (!found) {
            Error(field, "no matching component at '" + path + "'");
            return;
        }
        slot = Handle<T>(found);
    });
}

template <class T>
void SceneReadContext::ReferenceList(const nlohmann::json& fields, const char* field, std::vector<Handle<T>>& slots) {
    const nlohmann::json* list = List(fields, field, "path texts");
    if (!list) return;
    slots.assign(list->size(), Handle<T>());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        DeferPath((*list)[i], name, [this, name, &slots, i](SceneObject* object, const std::string& path) {
            T* found = Pick<T>(object);
            if (!found) {
                Error(name, "no matching object at '" + path + "'");
                return;
            }
            slots[i] = Handle<T>(found);
        });
    }
}

template <class T>
std::vector<const T*> SceneReadContext::ReadAssetList(const nlohmann::json& fields, const char* field,
                                                      const std::string& what) {
    std::vector<const T*> assets;
    const nlohmann::json* list = List(fields, field, "guid texts");
    if (!list) return assets;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string guid;
        const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!ReadGuidValue((*list)[i], name, guid)) continue;
        if (const T* asset = dynamic_cast<const T*>(FindAsset(guid)))
            assets.push_back(asset);
        else
            Error(field, "no " + what + " with guid '" + guid + "'");
    }
    return assets;
}

}  // namespace engine
