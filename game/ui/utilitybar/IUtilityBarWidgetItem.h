#pragma once
// What every button of the utility bar shares: a fixed priority (kept for
// a future sort; nothing reads it, the layout decides the order) and the
// per-frame refresh the bar runs on it.

#include <string>

#include "engine/scene/SceneObject.h"

namespace canopy {

class IUtilityBarWidgetItem {
public:
    virtual ~IUtilityBarWidgetItem() = default;
    virtual int Priority() const = 0;

    // Shows or hides the node below the button's object; a missing node is
    // simply not there to show.
    static void ShowNode(engine::SceneObject& root, const char* path, bool shown) {
        if (engine::SceneObject* node = root.FindByPath(path)) node->SetActive(shown);
    }
    static bool IsNodeShown(const engine::SceneObject& root, const char* path) {
        const engine::SceneObject* node = root.FindByPath(path);
        return node && node->ActiveSelf();
    }
};

}  // namespace canopy
