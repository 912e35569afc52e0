#pragma once
// The arrow over a decoration under the finger, hinting that holding it
// moves it. It appears only once the press has lasted REVEAL_DELAY (a quick
// tap never shows it), fades in and stretches up, follows the decoration on
// screen and keeps out of the way while the camera is dragged.
//
// Nodes: "ArrowContainer" (placed over the decoration, with a CanvasGroup),
// "ArrowContainer/Arrow".

#include <string>

#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace canopy {

class DecorationView;

class DecorationDragArrowScreen : public AbstractScreen<DecorationDragArrowScreen> {
public:
    static constexpr float REVEAL_DELAY = 0.15f;
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float STRETCH_SECONDS = 0.35f;

    void Setup(DecorationView& decoration);
    DecorationView* View() const { return view.Get(); }
    // Whether the arrow can be seen (revealed, the camera still).
    bool IsArrowVisible() const;
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::DECORATION_DRAG_ARROW)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override;
    void OnHide() override;
    void LateUpdate() override;

private:
    void Reveal();
    void Follow();

    engine::Handle<DecorationView> view;
    engine::Handle<engine::SceneObject> arrowContainer;
    engine::Handle<engine::SceneObject> arrow;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float shownFor = 0.0f;
    bool revealed = false;
};

}  // namespace canopy
