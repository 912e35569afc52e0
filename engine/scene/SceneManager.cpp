/*
 * Turns scene JSON into live object trees and takes them down again. Load and unload requests wait
 * in a queue until ProcessPending carries them out in order, while CreateScene, Instantiate, Clone
 * and UnloadAllNow act at once. Load and Instantiate share one path: Build makes a tree without
 * waking it, the tree joins its scene, deferred reads run, and PropagateActivation comes last.
 * Keep that order, because a hook may use any object or reference of the new tree.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/ContentErrors.h"
#include "engine/core/Math.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/CallbackGuard.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

SceneManager::SceneManager(Runtime& owner, SceneSource sceneSource, const ComponentRegistry& components,
                           ContentErrors* errors)
    : runtime(owner), source(std::move(sceneSource)), registry(components), contentErrors(errors) {}

SceneManager::~SceneManager() { UnloadAllNow(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool makeActive) {
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back({true, name, operation, makeActive});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    pending.push_back({false, name, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneInPlaceOfAll(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    // The last two flags are makeActive and replaceAll.
    pending.push_back({true, name, operation, true, true});
    return operation;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    scenes.push_back(std::make_unique<Scene>(name, this));
    // Scenes are held by pointer, so this reference stays valid when the list grows.
    Scene& scene = *scenes.back();
    scene.loaded = true;
    if (!active) active = &scene;
    return scene;
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (const auto& scene : scenes)
        if (scene->name == name && scene->loaded) return scene.get();
    return nullptr;
}

void SceneManager::ProcessPending() {
    // Requests made while these run wait for the next frame.
    std::vector<Pending> requests;
    requests.swap(pending);
    for (const Pending& request : requests) {
        // Runs in queue order: with "load A" queued before "replace all with B", A is loaded, then
        // destroyed here, and B remains.
        if (request.replaceAll) DestroyAllScenes();
        if (request.load)
            Load(request);
        else
            Unload(request);
        // Set on failure too, so pollers stop waiting; only Load and Unload set succeeded, once
        // their work is done.
        request.operation->done = true;
    }
}

std::shared_ptr<const nlohmann::json> SceneManager::SceneData(const std::string& name) {
    const auto kept = parsedScenes.find(name);
    if (kept != parsedScenes.end()) return kept->second;
    // Counts requests that find nothing as well, so a missing scene adds one at each attempt.
    ++sourceReads;
    std::optional<nlohmann::json> data = source ? source(name) : std::nullopt;
    // A missing scene is asked again next time: it may appear.
    if (!data || !data->is_object()) return nullptr;
    auto shared = std::make_shared<const nlohmann::json>(std::move(*data));
    parsedScenes.emplace(name, shared);
    return shared;
}

void SceneManager::Load(const Pending& request) {
    const std::shared_ptr<const nlohmann::json> shared = SceneData(request.name);
    if (!shared) {
        Log::Error("Scene '" + request.name + "' could not be loaded: no such scene file");
        if (contentErrors) contentErrors->Report("Scenes/" + request.name + ".json", "the scene could not be loaded");
        return;
    }
    scenes.push_back(std::make_unique<Scene>(request.name, this));
    Scene& scene = *scenes.back();
    // The first scene becomes active even without makeActive.
    if (!active || request.makeActive) active = &scene;

    SceneReadContext context("Scenes/" + request.name + ".json", &scene, nullptr);
    context.ReportTo(contentErrors);
    const auto objects = shared->find("objects");
    if (objects != shared->end() && objects->is_array()) {
        for (const auto& node : *objects) scene.AddRoot(Build(node, context, shared));
    }
    // Runs after all roots are in place, so a reference can point to an object that comes later in
    // the file.
    context.RunDeferred();
    // Only now does the scene come alive: every object exists for Awake.
    scene.loaded = true;
    // An index loop, as a hook may add roots and move the vector's storage; the added ones get
    // their turn too.
    for (std::size_t i = 0; i < scene.roots.size(); ++i) scene.roots[i]->PropagateActivation();
    request.operation->succeeded = true;
}

void SceneManager::Unload(const Pending& request) {
    auto it = std::find_if(scenes.begin(), scenes.end(),
                           [&](auto& s) { return s->name == request.name && s->loaded; });
    if (it == scenes.end()) {
        Log::Warning("Scene '" + request.name + "' cannot be unloaded: it is not loaded");
        return;
    }
    DestroyScene(**it);
    // Cleared only after the hooks have run, so a root they add to the active scene lands in the
    // one being taken down, where DestroyScene's loops reach it.
    if (active == it->get()) active = nullptr;
    scenes.erase(it);
    if (!active && !scenes.empty()) active = scenes.front().get();
    request.operation->succeeded = true;
}

void SceneManager::DestroyScene(Scene& scene) {
    for (auto& root : scene.roots) root->MarkTreeDestroyPending();
    // Disable and destroy while the tree still stands, then free it. A hook
    // may still add a root (a host made on demand): index loops, so it is
    // taken down with the rest.
    scene.loaded = false;
    for (std::size_t i = 0; i < scene.roots.size(); ++i) scene.roots[i]->PropagateActivation();
    for (std::size_t i = 0; i < scene.roots.size(); ++i) {
        scene.roots[i]->Walk([&](SceneObject& object) {
            for (auto& c : object.components) {
                // OnDestroy pairs with Awake: a component that was never woken gets neither.
                if (c->awoken) CallbackGuard::Run(*c, [&c] { c->OnDestroy(); });
                // Comes after OnDestroy, so a routine started in that hook is stopped as well.
                runtime.Routines().StopAllOf(c->Life().get());
                // From here on a Handle to the component reads as null, though its memory stays
                // until the roots are cleared below.
                c->MarkDead();
            }
            object.MarkDead();
        });
    }
    scene.roots.clear();
}

void SceneManager::DestroyAllScenes() {
    // Taken out of the list first: a hook that makes a root on demand puts
    // it into a scene still listed, which goes in a later turn.
    while (!scenes.empty()) {
        std::unique_ptr<Scene> scene = std::move(scenes.back());
        scenes.pop_back();
        // With scenes A and B and B active, A becomes active before B's hooks run, so the roots
        // they make go into A.
        if (active == scene.get()) active = scenes.empty() ? nullptr : scenes.front().get();
        DestroyScene(*scene);
    }
    active = nullptr;
}

void SceneManager::UnloadAllNow() {
    DestroyAllScenes();
    // Cleared last, to drop requests queued by the hooks as well; their operations stay not done.
    pending.clear();
}

// Builds depth first: an object's components are read before its children exist, and the scene
// pointer is left for the caller to set on the whole tree.
std::unique_ptr<SceneObject> SceneManager::Build(const nlohmann::json& node, SceneReadContext& context,
                                                 const std::shared_ptr<const nlohmann::json>& shared) {
    std::string name = "Object";
    context.Read(node, "name", name);
    auto object = std::unique_ptr<SceneObject>(new SceneObject(name));
    // Points at this node but shares ownership of the whole document, so the node outlives
    // ForgetSource.
    object->SetSource(std::shared_ptr<const nlohmann::json>(shared, &node));
    // Paired with LeaveObject at the end, so that error paths follow the nesting; a return in
    // between would upset them.
    context.EnterObject(name);
    context.Read(node, "active", object->activeSelf);
    context.Read(node, "layer", object->layer);
    context.Read(node, "position", object->localPosition);
    Vector3 euler(0.0f);
    if (context.Read(node, "rotation", euler)) object->localRotation = FromEulerDegrees(euler);
    context.Read(node, "scale", object->localScale);

    if (const auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const auto& fields : *comps) {
            std::string type;
            context.Read(fields, "$type", type);
            std::unique_ptr<Component> component;
            // A throwing constructor costs only this component. An unknown name does not throw: it
            // leaves component null for the check below.
            if (!CallbackGuard::Run(type, context.ObjectPath(), [&] { component = registry.Create(type); })) continue;
            if (!component) {
                context.Error("$type", "unknown component type '" + type + "' on '" + object->name + "'");
                continue;
            }
            // Set before ReadFields, which may call GetSceneObject().
            component->owner = object.get();
            context.SetComponent(type);
            // Written straight to the field, not through SetEnabled: nothing is awake yet.
            context.Read(fields, "enabled", component->enabled);
            // Kept when its reading throws: what it deferred refers to it.
            CallbackGuard::Run(type, context.ObjectPath(), [&] { component->ReadFields(fields, context); });
            object->components.push_back(std::move(component));
            object->ForgetLookups();
        }
        context.SetComponent({});
    }
    if (const auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const auto& child : *kids) {
            auto built = Build(child, context, shared);
            built->parent = object.get();
            object->children.push_back(std::move(built));
        }
    }
    context.LeaveObject();
    return object;
}

SceneObject* SceneManager::Instantiate(const nlohmann::json& node, Scene& scene, SceneObject* parent,
                                       const std::string& sourceName) {
    // Build keeps pointers into the JSON, so it works on a copy that the new objects own together.
    auto shared = std::make_shared<const nlohmann::json>(node);
    SceneReadContext context(sourceName, &scene, nullptr);
    context.ReportTo(contentErrors);
    std::unique_ptr<SceneObject> built = Build(*shared, context, shared);
    SceneObject* raw = built.get();
    // References inside a template are relative to its own root.
    context.SetRoot(raw);
    if (parent) {
        built->parent = parent;
        // Under a parent, the parent's scene counts, not the scene argument.
        built->SetSceneRecursive(parent->scene);
        parent->children.push_back(std::move(built));
    } else {
        scene.AddRoot(std::move(built));
    }
    context.RunDeferred();
    raw->PropagateActivation();
    return raw;
}

// Rebuilds from the source JSON, not from live state: component fields changed since loading
// return to their authored values.
SceneObject* SceneManager::Clone(const SceneObject& original, SceneObject* parent) {
    if (!original.Source()) {
        Log::Error("'" + original.Name() + "' cannot be copied: it was not built from content");
        return nullptr;
    }
    Scene* scene = parent ? parent->scene : (original.scene ? original.scene : active);
    if (!scene) return nullptr;
    SceneObject* copy = Instantiate(*original.Source(), *scene, parent, "copy of " + original.Name());
    // The copy has already been through activation, so its Awake hooks saw the authored name and
    // transform, not these.
    copy->name = original.name;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    // Goes through SetActive, not the bare flag, because the copy is already live.
    if (copy->activeSelf != original.activeSelf) copy->SetActive(original.activeSelf);
    return copy;
}

}  // namespace engine
