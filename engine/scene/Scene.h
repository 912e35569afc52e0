#pragma once
// One loaded scene: its name and its root objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class SceneManager;

class Scene {
public:
    Scene(std::string sceneName, SceneManager* owner) : name(std::move(sceneName)), manager(owner) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    SceneManager* Manager() const { return manager; }
    // False while the scene is being built, and again while it is unloaded.
    bool IsLoaded() const { return loaded; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* object);

    // Finds an object by a "Root/Child/Grandchild" path of names.
    SceneObject* FindByPath(const std::string& path) const;

    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& root : roots) root->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class SceneManager;
    friend class SceneObject;

    std::string name;
    SceneManager* manager;
    bool loaded = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
