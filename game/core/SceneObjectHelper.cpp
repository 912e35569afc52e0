/*
 * Copies, searches and edits object trees. Work on a whole tree goes through Walk, while the name
 * search does its own recursion because it checks all direct children before going deeper. The
 * overloads taking a single name or a layer name convert their argument and hand over to the main
 * version.
 */
#include "game/core/SceneObjectHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/LayerNames.h"

namespace canopy {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool NameMatches(const engine::SceneObject& child, const std::string& name, bool strict) {
    if (strict) return child.Name() == name;
    // A loose match is a substring test: asking for "arm" also matches a child named "LeftArm".
    return Lowered(child.Name()).find(Lowered(name)) != std::string::npos;
}

}  // namespace

engine::SceneObject* SceneObjectHelper::InstantiateAsChild(engine::SceneObject* parent,
                                                           const engine::SceneObject* original,
                                                           bool keepWorldTransform) {
    if (!original) {
        engine::Log::Error("Can't instantiate from null");
        return nullptr;
    }
    // Read the template's pose first: the copy may be placed next to it.
    const engine::Vector3 worldPosition = original->WorldPosition();
    const engine::Quaternion worldRotation = original->WorldRotation();
    const engine::Vector3 worldScale = original->LossyScale();

    // The clone already carries the template's local transform.
    engine::SceneObject* copy = engine::Runtime::Current().Scenes().Clone(*original, parent);
    if (!copy || !keepWorldTransform) return copy;

    copy->SetWorldPosition(worldPosition);
    copy->SetWorldRotation(worldRotation);
    const engine::Vector3 parentScale = parent ? parent->LossyScale() : engine::Vector3(1.0f);
    // Divides out the parent's scale on each axis so the copy keeps the template's world size: a
    // world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. An axis where the
    // parent's scale is 0 gets 0, which avoids dividing by zero.
    copy->localScale = engine::Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                       parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
    return copy;
}

}  // namespace canopy

namespace canopy {

engine::SceneObject* SceneObjectHelper::FindChildByName(const engine::SceneObject& object,
                                                        const std::vector<std::string>& names, bool strict) {
    // Earlier names take precedence, but the recursion passes the whole list down. With names A
    // and B and no direct child A, a grandchild B is returned before a direct child B is
    // considered. The object itself is not tested.
    for (const std::string& name : names) {
        for (const auto& child : object.Children())
            if (NameMatches(*child, name, strict)) return child.get();
        for (const auto& child : object.Children())
            if (engine::SceneObject* found = FindChildByName(*child, names, strict)) return found;
    }
    return nullptr;
}

engine::SceneObject* SceneObjectHelper::FindChildByName(const engine::SceneObject& object, const std::string& name,
                                                        bool strict) {
    return FindChildByName(object, std::vector<std::string>{name}, strict);
}

void SceneObjectHelper::SetLayerRecursively(engine::SceneObject& object, int layer) {
    object.Walk([layer](engine::SceneObject& node) { node.SetLayer(layer); });
}

void SceneObjectHelper::SetLayerRecursively(engine::SceneObject& object, std::string_view layerName) {
    const std::optional<int> layer = LayerNames::NameToLayer(layerName);
    // Layer 0 is a valid result, so the test is on the optional being empty and not on the number.
    if (!layer) {
        engine::Log::Warning("No layer is named '" + std::string(layerName) + "'; '" + object.Name() +
                             "' keeps its layers");
        return;
    }
    SetLayerRecursively(object, *layer);
}

std::vector<engine::SceneObject*> SceneObjectHelper::GetAllChildSceneObjects(engine::SceneObject& object) {
    std::vector<engine::SceneObject*> list;
    GetSceneObjectsRecursivly(object, list);
    return list;
}

// Covers the active scene only, unlike FindObjectsOfTypeAll, which goes through every loaded
// scene. The list is empty when no scene is active.
std::vector<engine::SceneObject*> SceneObjectHelper::GetAllSceneObjects() {
    std::vector<engine::SceneObject*> list;
    const engine::Scene* scene = engine::Runtime::Current().Scenes().ActiveScene();
    if (!scene) return list;
    for (const auto& root : scene->Roots()) GetSceneObjectsRecursivly(*root, list);
    return list;
}

// Appends without clearing, which lets GetAllSceneObjects gather several roots into one list.
void SceneObjectHelper::GetSceneObjectsRecursivly(engine::SceneObject& object,
                                                  std::vector<engine::SceneObject*>& list) {
    object.Walk([&list](engine::SceneObject& node) { list.push_back(&node); });
}

void SceneObjectHelper::DestroyAllChildren(engine::SceneObject& object) {
    // Destroying is deferred, so the children stay listed until the frame
    // ends: each is destroyed once rather than "the first until none is left".
    for (const auto& child : object.Children()) engine::SceneObject::Destroy(child.get());
}

bool SceneObjectHelper::ContainsChild(const engine::SceneObject& parent, const engine::SceneObject& child,
                                      bool checkParent) {
    return (checkParent && &parent == &child) || child.IsChildOf(parent);
}

}  // namespace canopy
