/*
 * Flattens the enabled canvases into one back-to-front list of graphics, which drawing walks
 * forwards and hit testing walks backwards. LayoutNow rebuilds that list for every draw and hit
 * test, so pointers into it last only until the next layout. Pointer input goes through Down, Move
 * and Up: Down picks the press and drag handlers once, and later events go to those two wherever
 * the pointer is. Handlers may change the scene, so they are kept as handles and resolved again
 * before each call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The mouse counts as one more pointer, with an id no touch device gives.
constexpr std::int64_t MOUSE_POINTER = std::numeric_limits<std::int64_t>::min() + 1;
// A negative width means no clip at all; a width of zero is a real, empty clip.
const Vector4 NO_CLIP{0.0f, 0.0f, -1.0f, -1.0f};

// Clip (0, 0, 100, 100) with rect (80, 50, 60, 20) gives (80, 50, 20, 20). Rectangles that do not
// meet are held at size zero, since a negative width would read as NO_CLIP and show everything.
Vector4 Intersect(const Vector4& clip, const Vector4& rect) {
    if (clip.z < 0.0f) return rect;
    const float x0 = std::max(clip.x, rect.x), y0 = std::max(clip.y, rect.y);
    const float x1 = std::min(clip.x + clip.z, rect.x + rect.z), y1 = std::min(clip.y + clip.w, rect.y + rect.w);
    return Vector4(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool InsideClip(const Vector4& clip, Vector2 p) {
    return clip.z < 0.0f || (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
}

// The nearest component at or above the object (within its canvas) that
// handles presses, or drags.
Component* HandlerAbove(SceneObject* object, bool drags) {
    for (SceneObject* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->IsEnabled()) continue;
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && (drags ? handler->HandlesDrag() : handler->HandlesPress())) return component.get();
        }
        // Tested after the node's own components, so a handler on the canvas object itself can
        // still be found.
        if (node->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Gives null for a component that is gone, about to be destroyed or inactive, so a handler that
// disappears in mid-press just stops getting events.
PointerHandler* AsHandler(const Handle<Component>& handle) {
    Component* component = handle.Get();
    if (!component || component->IsDestroyPending() || !component->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(component);
}

}  // namespace

// The sprites, fonts and glyphs are constructed with the atlas, so it must stay declared before
// them in the class.
UiSystem::UiSystem(RenderSystem& renderSystem, const std::filesystem::path& contentRoot)
    : rendering(renderSystem), sprites(contentRoot / "Sprites", atlas), fonts(atlas), glyphs(atlas) {
    rendering.AddOverlay(*this);
}

UiSystem::~UiSystem() { rendering.RemoveOverlay(*this); }

void UiSystem::Add(Canvas& canvas) { canvases.push_back(&canvas); }
void UiSystem::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void UiSystem::LayoutNow() {
    entries.clear();
    const Vector2Int screen = rendering.ScreenSize();
    // Sorted in a copy, so canvases keeps the order of arrival; the stable sort uses that order
    // for canvases with equal sortingOrder.
    sorted = canvases;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : sorted)
        if (canvas->IsActiveAndEnabled() && !canvas->IsDestroyPending()) LayoutCanvas(*canvas, screen);
}

void UiSystem::LayoutCanvas(Canvas& canvas, Vector2Int screen) {
    const float factor = canvas.ScaleFactorFor(screen);
    canvas.SetScaleFactor(factor);
    NodeState root;
    // Layout runs in canvas units: a 1920 by 1080 screen at factor 2 gives a 960 by 540 root, and
    // the root scale of 2 turns units back into pixels.
    root.localRect = Vector4(0.0f, 0.0f, static_cast<float>(screen.x) / factor, static_cast<float>(screen.y) / factor);
    root.origin = Vector2(0.0f);
    root.scale = Vector2(factor);
    root.alpha = 1.0f;
    root.clip = NO_CLIP;
    root.blocksRaycasts = true;
    SceneObject& object = canvas.GetSceneObject();
    // The canvas fills the screen whatever its rectangle says.
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Stretch();
    LayoutNode(object, root, true);
}

// Visits the tree depth first. Each node works on its own copy of the parent's state, so its clip,
// alpha and raycast changes reach its children but not its siblings. A node without a
// RectTransform passes its parent's rectangle on.
void UiSystem::LayoutNode(SceneObject& node, const NodeState& parent, bool isRoot) {
    if (!node.ActiveSelf() || node.IsDestroyPending()) return;
    // A canvas below another is drawn on its own.
    if (!isRoot)
        if (const auto* nested = node.GetComponent<Canvas>(); nested && nested->IsEnabled()) return;
    NodeState state = parent;
    RectTransform* rect = node.GetComponent<RectTransform>();
    if (rect) {
        rect->Place(parent.localRect, parent.origin, parent.scale);
        // When Arrange returns true the rectangle is placed again, before it is read below, so the
        // children are laid out in the final one.
        if (auto* group = node.GetComponent<LayoutGroup>(); group && group->IsEnabled() && group->Arrange(*rect))
            rect->Place(parent.localRect, parent.origin, parent.scale);
        state.localRect = rect->LocalRect();
        state.origin = rect->ScreenOrigin();
        state.scale = rect->ScreenScale();
    }
    if (const auto* group = node.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, and once a group stops blocking
        // raycasts nothing below it can turn that on again.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // Narrowed before the graphics are recorded, so a mask clips its own node's graphics as well
    // as its children.
    if (rect && node.GetComponent<RectMask>()) state.clip = Intersect(state.clip, rect->ScreenRect());
    // Most nodes draw nothing and the rest mostly one graphic: the kept
    // lookup gives the first, and only the components after it are asked.
    Graphic* first = rect ? node.GetComponent<Graphic>() : nullptr;
    if (first) {
        const auto& components = node.Components();
        auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == first; });
        for (; it != components.end(); ++it) {
            auto* graphic = it->get() == first ? first : dynamic_cast<Graphic*>(it->get());
            if (graphic && graphic->IsEnabled())
                entries.push_back({graphic, rect, state.alpha, state.clip, state.blocksRaycasts});
        }
    }
    // Children come after the node's own graphics, so they draw over it and are hit before it.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) LayoutNode(*node.Child(i), state, false);
}

void UiSystem::DrawOverlay(Renderer& renderer, Vector2Int /*screenSize*/) {
    LayoutNow();
    quads.clear();
    for (const Entry& entry : entries) {
        GraphicDraw draw{*entry.rect, entry.alpha, entry.clip, *this};
        entry.graphic->Emit(draw, quads);
    }
    if (quads.empty()) return;
    renderer.DrawQuads(QuadBatch{quads});
}

// The result points into entries and is good only until the next LayoutNow.
UiSystem::Entry* UiSystem::HitEntry(Vector2 point) {
    LayoutNow();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // A graphic passed over here does not block those beneath it. Alpha plays no part: a fully
        // transparent raycast target is still hit.
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (!it->rect->ContainsScreenPoint(point) || !InsideClip(it->clip, point)) continue;
        return &*it;
    }
    return nullptr;
}

SceneObject* UiSystem::Raycast(Vector2 point) {
    Entry* hit = HitEntry(point);
    return hit ? &hit->graphic->GetSceneObject() : nullptr;
}

bool UiSystem::IsPointerOverUI() const {
    // overUi is settled at the press, so a pointer that slides off the UI still counts until its
    // release.
    return std::any_of(pointers.begin(), pointers.end(), [](const Pointer& p) { return p.overUi; });
}

bool UiSystem::IsOverUI(Vector2 point, SceneObject* scriptedTarget) {
    // A scripted target replaces the point. One without a screen point, such as a world object,
    // does not belong to the UI.
    if (scriptedTarget) {
        const auto centre = ScreenPointOf(*scriptedTarget);
        return centre && Raycast(*centre) != nullptr;
    }
    return IsPointerOverUI(point);
}

std::optional<Vector2> UiSystem::ScreenPointOf(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!rect || !canvas || !canvas->IsActiveAndEnabled() || !object.ActiveInHierarchy()) return std::nullopt;
    // The rectangle is only as fresh as the last layout, so it is laid out before its centre is
    // read.
    LayoutNow();
    return rect->ScreenCenter();
}

std::optional<std::string> UiSystem::FindLink(Vector2 point) {
    // Only the topmost hit is asked, so a raycast target lying over the text hides its links.
    Entry* hit = HitEntry(point);
    if (!hit) return std::nullopt;
    const auto* text = dynamic_cast<const Text*>(hit->graphic);
    return text ? text->FindLink(point) : std::nullopt;
}

// Only the left mouse button presses. A mouse move with no press finds no pointer and does
// nothing, so there are no hover events.
void UiSystem::HandleEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::MouseDown:
            if (event.button == InputEvent::LEFT_BUTTON) Down(MOUSE_POINTER, event.position, event.scriptedTarget);
            break;
        case InputEventType::MouseUp:
            if (event.button == InputEvent::LEFT_BUTTON) Up(MOUSE_POINTER, event.position);
            break;
        case InputEventType::MouseMove: Move(MOUSE_POINTER, event.position); break;
        case InputEventType::FingerDown: Down(event.finger, event.position, event.scriptedTarget); break;
        case InputEventType::FingerUp: Up(event.finger, event.position); break;
        case InputEventType::FingerMotion: Move(event.finger, event.position); break;
        case InputEventType::Wheel: break;
    }
}

// The result points into the vector, so a push or an erase can invalidate it.
UiSystem::Pointer* UiSystem::Find(std::int64_t id) {
    for (Pointer& pointer : pointers)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

PointerEvent UiSystem::MakeEvent(const Pointer& pointer, Vector2 delta) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = delta;
    return event;
}

bool UiSystem::IsOver(Vector2 point, const SceneObject* object) {
    const SceneObject* hit = Raycast(point);
    // A hit on a child counts as well, so a label lying on a button is still the button.
    return hit && object && (hit == object || hit->IsChildOf(*object));
}

void UiSystem::Down(std::int64_t id, Vector2 position, SceneObject* scriptedTarget) {
    // A press whose release never came would otherwise leave two pointers with one id.
    std::erase_if(pointers, [&](const Pointer& p) { return p.id == id; });
    Pointer pointer;
    pointer.id = id;
    if (scriptedTarget) {
        const auto centre = ScreenPointOf(*scriptedTarget);
        if (!centre) return;  // a world object: not ours
        position = *centre;
        pointer.scripted = true;
    }
    pointer.pressPosition = pointer.position = position;
    SceneObject* hit = Raycast(position);
    pointer.overUi = hit != nullptr;
    if (hit) {
        Component* press = HandlerAbove(hit, false);
        pointer.press = press;
        pointer.pressObject = press ? &press->GetSceneObject() : nullptr;
        // Searched for separately from the press: for a button in a scrolling list, press is the
        // button and drag is the list.
        pointer.drag = HandlerAbove(hit, true);
    }
    // Stored before the handler runs, so IsPointerOverUI already counts it. A press off the UI is
    // stored too, with overUi false, and Move and Up ignore it.
    pointers.push_back(pointer);
    if (PointerHandler* handler = AsHandler(pointers.back().press)) handler->OnPointerDown(MakeEvent(pointer, Vector2(0.0f)));
}

void UiSystem::Move(std::int64_t id, Vector2 position) {
    Pointer* pointer = Find(id);
    if (!pointer || pointer->scripted || !pointer->overUi) return;
    const Vector2 delta = position - pointer->position;
    pointer->position = position;
    const PointerEvent event = MakeEvent(*pointer, delta);
    PointerHandler* drag = AsHandler(pointer->drag);
    // Measured from the press, not from the last move, so slow drags count too. At a threshold of
    // 10, a move by (6, 8) is exactly 10 and does not start a drag; (7, 8) does.
    if (!pointer->dragging && drag && glm::distance(position, pointer->pressPosition) > dragThreshold) {
        pointer->dragging = true;
        // The drag takes over: a button under a scrolling list does not click.
        if (pointer->drag.Get() != pointer->press.Get()) {
            if (PointerHandler* press = AsHandler(pointer->press)) press->OnPointerUp(event);
            pointer->pressCancelled = true;
        }
        drag->OnBeginDrag(event);
    }
    if (pointer->dragging && drag) drag->OnDrag(event);
    // Handlers may have run anything: look the pointer up again.
    pointer = Find(id);
    if (!pointer || pointer->exited || pointer->pressCancelled) return;
    if (!IsOver(position, pointer->pressObject.Get())) {
        // Set once, so OnPointerExit is sent at most once for a press. It does not cancel the
        // click: coming back before the release still clicks.
        pointer->exited = true;
        if (PointerHandler* press = AsHandler(pointer->press)) press->OnPointerExit(event);
    }
}

void UiSystem::Up(std::int64_t id, Vector2 position) {
    Pointer* found = Find(id);
    if (!found) return;
    // Copied and removed before any handler runs, so handlers see the pointer as already up and
    // may change the list freely.
    Pointer pointer = *found;
    std::erase_if(pointers, [&](const Pointer& p) { return p.id == id; });
    if (!pointer.overUi) return;
    // A scripted press stays at its target's centre, whatever position the release carries.
    if (!pointer.scripted) pointer.position = position;
    const PointerEvent event = MakeEvent(pointer, Vector2(0.0f));
    if (!pointer.pressCancelled) {
        if (PointerHandler* press = AsHandler(pointer.press)) {
            press->OnPointerUp(event);
            if (IsOver(pointer.position, pointer.pressObject.Get()))
                if (PointerHandler* still = AsHandler(pointer.press)) still->OnPointerClick(event);
        }
    }
    if (pointer.dragging)
        if (PointerHandler* drag = AsHandler(pointer.drag)) drag->OnEndDrag(event);
}

}  // namespace engine
