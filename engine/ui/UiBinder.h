#pragma once
// Binds a screen's fields to the nodes of its template by path, when the
// screen is created: each lookup that finds no node, or no component of the
// asked class there, logs an error naming the screen's object and the path
// ("UI: 'HUD' has no node 'TopBar/Coins'") and gives null, so a screen
// with a damaged template still comes up and says what is missing.
//
//   UiBinder bind(GetSceneObject());
//   coins = bind.Get<Text>("TopBar/Coins");
//   closeButton = bind.Node("Panel/Close");
//   if (bind.MissingCount() > 0) ...

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class UiBinder {
public:
    explicit UiBinder(SceneObject& root) : root(root) {}

    // The node at the path below the root ("." or empty: the root).
    SceneObject* Node(const std::string& path) {
        SceneObject* node = path.empty() || path == "." ? &root : root.FindByPath(path);
        if (!node) Missing("has no node '" + path + "'");
        return node;
    }
    template <class T> T* Get(const std::string& path) {
        SceneObject* node = path.empty() || path == "." ? &root : root.FindByPath(path);
        if (!node) {
            Missing("has no node '" + path + "'");
            return nullptr;
        }
        T* component = node->GetComponent<T>();
        if (!component) Missing("has no matching component at '" + path + "'");
        return component;
    }
    int MissingCount() const { return missing; }

private:
    void Missing(const std::string& what) {
        ++missing;
        Log::Error("UI: '" + root.Name() + "' " + what);
    }

    SceneObject& root;
    int missing = 0;
};

}  // namespace engine
