/*
 * Builds and changes the tree of scene nodes, runs their components' life-cycle hooks and computes
 * world poses through the parents. Creation, SetActive and SetParent all end in
 * PropagateActivation, which compares a node's effective state with the one it last recorded and
 * runs the hooks that follow; Attach does the same for one new component. Destroy only marks
 * objects and hands them to the runtime. World matrices are kept per node and checked by stamps,
 * so the public local pose fields can be written directly.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/CallbackGuard.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Stamps are unique over the run, so a new parent never matches an old one's.
std::uint64_t lastWorldStamp = 0;

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    // Children and components go first so that nothing below outlives its parent.
    children.clear();
    // The remembered lookups are raw pointers into the components freed on the next line.
    ForgetLookups();
    components.clear();
}

SceneObject* SceneObject::Create(const std::string& objectName, SceneObject* parent) {
    if (parent) {
        auto object = std::unique_ptr<SceneObject>(new SceneObject(objectName));
        SceneObject* raw = object.get();
        raw->parent = parent;
        // Must come before PropagateActivation, because an object without a scene never counts as
        // active.
        raw->SetSceneRecursive(parent->scene);
        parent->children.push_back(std::move(object));
        // A new object has no components, so no hook runs here; the call records the object as
        // active. Without it, a later SetActive(false) would find the recorded state already false
        // and return before running OnDisable.
        raw->PropagateActivation();
        parent->TellChildrenChanged();
        return raw;
    }
    Scene* scene = Runtime::Current().Scenes().ActiveScene();
    if (!scene) scene = &Runtime::Current().Scenes().CreateScene("Main");
    return CreateIn(*scene, objectName);
}

SceneObject* SceneObject::CreateIn(Scene& scene, const std::string& objectName) {
    SceneObject* raw = scene.AddRoot(std::unique_ptr<SceneObject>(new SceneObject(objectName)));
    raw->PropagateActivation();
    return raw;
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->IsDestroyPending()) return;
    // Marking the whole tree makes a later Destroy on a descendant or its components return early,
    // so one request covers them.
    object->MarkTreeDestroyPending();
    Runtime::Current().RequestDestroy(*object);
}

void SceneObject::Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    component->MarkDestroyPending();
    Runtime::Current().RequestDestroy(*component);
}

void SceneObject::MarkTreeDestroyPending() {
    MarkDestroyPending();
    for (auto& c : components) c->MarkDestroyPending();
    for (auto& child : children) child->MarkTreeDestroyPending();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* node = this; node; node = node->parent)
        if (!node->activeSelf) return false;
    // With every flag on, an object is still inactive while its scene is missing or not loaded.
    return scene && scene->IsLoaded();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    PropagateActivation();
}

// Repeated walks do no harm: awoken lets Awake run once per component, and enabledCalled pairs
// each OnEnable with one OnDisable.
void SceneObject::PropagateActivation() {
    const bool nowActive = ActiveInHierarchy();
    if (nowActive == wasActiveInHierarchy) {
        // A subtree below may still differ (a child added inactive parent etc.).
        if (!nowActive) return;
    }
    // Recorded before the hooks run. If an Awake calls SetActive(false), the nested walk then sees
    // a change from true to false and disables the components already enabled, while the outer
    // loop stops at its next check.
    wasActiveInHierarchy = nowActive;
    Runtime& runtime = Runtime::Current();
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Refers to the component itself and not to its slot, so it stays valid when a hook makes
        // the vector grow.
        Component& c = *components[i];
        if (nowActive) {
            // A hook may switch the object off; the rest then stays asleep.
            if (!ActiveInHierarchy()) return;
            if (c.IsDestroyPending()) continue;
            if (!c.awoken) {
                c.awoken = true;
                CallbackGuard::Run(c, [&c] { c.Awake(); });
                if (!ActiveInHierarchy()) return;
            }
            if (c.enabled && !c.enabledCalled && !c.IsDestroyPending()) {
                c.enabledCalled = true;
                runtime.RegisterLive(c);
                CallbackGuard::Run(c, [&c] { c.OnEnable(); });
            }
        } else if (c.enabledCalled) {
            c.enabledCalled = false;
            runtime.UnregisterLive(c);
            CallbackGuard::Run(c, [&c] { c.OnDisable(); });
        }
    }
    // Children follow the node's own components, so a parent wakes before its children. Each child
    // works out its state afresh and so notices if the last hook switched this object off.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->PropagateActivation();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& c = *component;
    components.push_back(std::move(component));
    // Drops remembered misses too; otherwise a GetComponent that once returned null would not find
    // the new component.
    ForgetLookups();
    // On an inactive object awoken stays false, and PropagateActivation runs Awake once the object
    // becomes active.
    if (!ActiveInHierarchy()) return;
    c.awoken = true;
    CallbackGuard::Run(c, [&c] { c.Awake(); });
    if (!ActiveInHierarchy()) return;  // Awake switched the object off
    // Awake may have switched the object off and on again, in which case the nested walk has
    // already enabled c; enabledCalled prevents a second registration.
    if (c.enabled && !c.enabledCalled && !c.IsDestroyPending()) {
        c.enabledCalled = true;
        Runtime::Current().RegisterLive(c);
        CallbackGuard::Run(c, [&c] { c.OnEnable(); });
    }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void SceneObject::SetSceneRecursive(Scene* newScene) {
    scene = newScene;
    for (auto& child : children) child->SetSceneRecursive(newScene);
}

int SceneObject::SiblingIndex() const {
    // An object without a parent must have a scene, since its siblings are that scene's roots.
    const auto& list = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    // With four siblings, index 9 becomes 3 and -2 becomes 0.
    const int target = std::clamp(index, 0, last);
    auto moving = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // The target is the final index, counted after the removal: moving A to 2 in A B C D leaves B
    // C D, then gives B C A D.
    list.insert(list.begin() + target, std::move(moving));
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* node = parent; node; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

void SceneObject::TellChildrenChanged() {
    // A copy: a listener may add or remove components.
    std::vector<Component*> listeners;
    for (const auto& c : components)
        if (c->awoken && c->IsActiveAndEnabled()) listeners.push_back(c.get());
    for (Component* c : listeners) CallbackGuard::Run(*c, [c] { c->OnTransformChildrenChanged(); });
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldTransform) {
    if (newParent == parent) return;
    // A cycle would make every walk up the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("SetParent: '" + name + "' cannot be moved below itself");
        return;
    }
    // All three values go through the parent, so they are read before it changes.
    const Vector3 worldPosition = WorldPosition();
    const Quaternion worldRotation = WorldRotation();
    const Vector3 worldScale = LossyScale();

    SceneObject* oldParent = parent;
    std::unique_ptr<SceneObject> self;
    if (parent) {
        auto& list = parent->children;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        // self owns this object between the two lists; erasing an entry that still owned it would
        // delete the object in the middle of the call.
        self = std::move(*it);
        list.erase(it);
    } else {
        self = scene->ReleaseRoot(this);
    }
    parent = newParent;
    if (newParent) {
        SetSceneRecursive(newParent->scene);
        newParent->children.push_back(std::move(self));
    } else {
        scene->AddRoot(std::move(self));
    }
    if (keepWorldTransform) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // Undoes the per-axis product in LossyScale: world scale 6 under a parent scale of 2 gives
        // 3. An axis where the parent's scale is zero gets 0 instead of a division by zero.
        localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                             parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                             parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // Runs after the pose is set, so hooks woken by the new parent see the final transform.
    PropagateActivation();
    if (oldParent) oldParent->TellChildrenChanged();
    if (newParent) newParent->TellChildrenChanged();
}

Matrix4 SceneObject::LocalMatrix() const {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) lands at (7,0,0).
    return glm::translate(Matrix4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
           glm::scale(Matrix4(1.0f), localScale);
}

bool SceneObject::WorldCacheHolds(std::uint64_t parentStamp) const {
    // A stamp of 0 means the matrix was never built.
    return world.stamp != 0 && world.parentStamp == parentStamp && SameBits(world.position, localPosition) &&
           SameBits(world.rotation, localRotation) && SameBits(world.scale, localScale);
}

const Matrix4& SceneObject::WorldMatrix() const {
    // This call must precede reading the parent's stamp, because it refreshes that stamp all the
    // way up to the root.
    const Matrix4* parentWorld = parent ? &parent->WorldMatrix() : nullptr;
    const std::uint64_t parentStamp = parent ? parent->world.stamp : 0;
    if (WorldCacheHolds(parentStamp)) return world.matrix;
    const Matrix4 local = LocalMatrix();
    world.matrix = parentWorld ? *parentWorld * local : local;
    world.position = localPosition;
    world.rotation = localRotation;
    world.scale = localScale;
    world.parentStamp = parentStamp;
    // The new stamp makes the children rebuild: a child built against parent stamp 7 finds 12 and
    // no longer matches.
    world.stamp = ++lastWorldStamp;
    return world.matrix;
}

std::uint64_t SceneObject::WorldStamp() const {
    WorldMatrix();
    return world.stamp;
}

Vector3 SceneObject::WorldPosition() const {
    return parent ? Vector3(parent->LocalToWorld() * Vector4(localPosition, 1.0f)) : localPosition;
}

void SceneObject::SetWorldPosition(const Vector3& position) {
    localPosition = parent ? Vector3(glm::inverse(parent->LocalToWorld()) * Vector4(position, 1.0f))
                           : position;
}

Quaternion SceneObject::WorldRotation() const {
    return parent ? parent->WorldRotation() * localRotation : localRotation;
}

void SceneObject::SetWorldRotation(const Quaternion& rotation) {
    localRotation = parent ? glm::inverse(parent->WorldRotation()) * rotation : rotation;
}

Vector3 SceneObject::LossyScale() const {
    // Multiplies per axis and ignores rotation, so it can differ from the world matrix below a
    // rotated, unevenly scaled parent.
    return parent ? parent->LossyScale() * localScale : localScale;
}

// Follows one name per level; for "A/B" it finds A, moves start to 2, then finds B. The first
// child with a matching name wins, and a later namesake is not tried if the rest of the path
// fails. An empty part, as after a trailing slash, matches only a child with an empty name.
SceneObject* SceneObject::FindByPath(const std::string& path) const {
    const SceneObject* node = this;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (const auto& child : node->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(node);
}

}  // namespace engine
