/*
 * Owns a scene's root objects and finds objects by path, starting from the roots' names.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { roots.clear(); }

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    raw->parent = nullptr;
    raw->SetSceneRecursive(this);
    roots.push_back(std::move(object));
    return raw;
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the object.
    auto released = std::move(*it);
    roots.erase(it);
    return released;
}

SceneObject* Scene::FindByPath(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // Roots may share a name: for "A/B/C", each root "A" is asked for "B/C" until one has it.
    for (const auto& root : roots) {
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root.get();
        if (SceneObject* found = root->FindByPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
