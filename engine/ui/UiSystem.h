#pragma once
// The UI of one runtime (Runtime::Ui()): the enabled canvases, laid out and
// drawn over the world at the end of every frame, and the pointer input
// they take before the world does.
//
// Layout: each canvas places its tree of RectTransforms in the screen
// (LayoutNow); it runs before every draw and every hit test, so what a hit
// test sees is what was drawn, moved by anything changed since.
// Drawing: canvases by sortingOrder, each tree in hierarchy order, through
// the renderer's 2D path (Renderer::DrawQuads).
// Hit tests: the topmost graphic with raycastTarget under a point, in the
// reverse of the draw order, honouring CanvasGroup.blocksRaycasts and the
// clipping of scroll views.
// Pointer input (HandleEvent, fed every raw input event before the gesture
// recognizer sees it): a press goes to the nearest press handler at or
// above the hit graphic, a drag past dragThreshold pixels to the nearest
// drag handler (which takes over from the press), and a release over the
// pressed element is a click. IsPointerOverUI tells the world's input (the
// camera rig, taps on world objects) to leave a point alone.
//
// Scripted input that names a UI object (InputEvent::scriptedTarget) is a
// press at the centre of its rectangle, with whatever lies on top of it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/Object.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/FontRenderer.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

class Canvas;
class Component;
class Graphic;
class RectTransform;
class RenderSystem;
class SceneObject;

class UiSystem : public RenderOverlay {
public:
    // Pixels a pressed pointer moves before it drags.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    UiSystem(RenderSystem& rendering, const std::filesystem::path& contentRoot);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    SpriteLibrary& Sprites() { return sprites; }
    FontRenderer& Fonts() { return fonts; }
    ColorGlyphs& Glyphs() { return glyphs; }
    const TextureAtlas& Atlas() const { return atlas; }

    // canvases (called by Canvas as it is enabled and disabled)
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

    // layout and drawing
    void LayoutNow();
    void DrawOverlay(Renderer& renderer, Vector2Int screenSize) override;
    // The quads of the last layout, in draw order.
    const std::vector<Quad>& LastQuads() const { return quads; }

    // hit tests
    // The object of the topmost raycast target under the point, or null.
    SceneObject* Raycast(Vector2 screenPoint);
    bool IsPointerOverUI(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    // True while any pointer is down that went down over the UI.
    bool IsPointerOverUI() const;
    // For the gesture recognizer: a touch at the point, or on the scripted
    // target, belongs to the UI.
    bool IsOverUI(Vector2 screenPoint, SceneObject* scriptedTarget);
    // The centre of the object's rectangle on screen, when it is an active
    // element of an enabled canvas.
    std::optional<Vector2> ScreenPointOf(SceneObject& object);
    // The link of a rich text under the point.
    std::optional<std::string> FindLink(Vector2 screenPoint);

    // input
    void HandleEvent(const InputEvent& event);
    float dragThreshold = DEFAULT_DRAG_THRESHOLD;

private:
    struct Entry {
        Graphic* graphic;
        RectTransform* rect;
        float alpha;
        Vector4 clip;
        bool blocksRaycasts;
    };
    struct NodeState {
        Vector4 localRect;
        Vector2 origin;
        Vector2 scale;
        float alpha;
        Vector4 clip;
        bool blocksRaycasts;
    };
    struct Pointer {
        std::int64_t id = 0;
        Handle<SceneObject> pressObject;
        Handle<Component> press;
        Handle<Component> drag;
        Vector2 pressPosition{0.0f};
        Vector2 position{0.0f};
        bool scripted = false;
        bool overUi = false;
        bool dragging = false;
        bool exited = false;
        bool pressCancelled = false;
    };

    void LayoutCanvas(Canvas& canvas, Vector2Int screen);
    void LayoutNode(SceneObject& node, const NodeState& parent, bool isRoot);
    Entry* HitEntry(Vector2 point);
    void Down(std::int64_t id, Vector2 position, SceneObject* scriptedTarget);
    void Move(std::int64_t id, Vector2 position);
    void Up(std::int64_t id, Vector2 position);
    Pointer* Find(std::int64_t id);
    bool IsOver(Vector2 point, const SceneObject* object);
    PointerEvent MakeEvent(const Pointer& pointer, Vector2 delta) const;

    RenderSystem& rendering;
    // Sprites and glyphs share its pages, so a canvas draws in few runs.
    TextureAtlas atlas;
    SpriteLibrary sprites;
    FontRenderer fonts;
    ColorGlyphs glyphs;
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> sorted;
    std::vector<Entry> entries;
    std::vector<Quad> quads;
    std::vector<Pointer> pointers;
};

}  // namespace engine
