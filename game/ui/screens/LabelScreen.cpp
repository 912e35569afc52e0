/*
 * Places floating labels so that they do not cover each other. SpawnLabel copies the template,
 * gives it its text and point, and keeps a connection to its fade-out, by which OnFadeOut later
 * destroys it. Each late pass walks the labels in container order: a label first follows its
 * point, then is lifted clear of those already placed in that pass.
 */
#include "game/ui/screens/LabelScreen.h"

#include "game/core/AssetReferences.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/camera/CameraView.h"

namespace canopy {
namespace {

// How far a rectangle (x, y, width, height) must rise to clear every one
// of the others that it covers.
float LiftClear(engine::Vector4 rect, const std::vector<engine::Vector4>& others) {
    float lift = 0.0f;
    // A rise can run into a rectangle checked earlier, so the walk repeats until a pass changes
    // nothing. With y 0 and height 5 against A at 8 to 18 and B at 0 to 10, all overlapping
    // across, the first pass skips A and lifts to 10 for B, the second lifts to 18 for A, and the
    // third ends it.
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::Vector4& other : others) {
            // The comparisons are strict: rectangles that only share an edge do not cover each
            // other, so a lift to the other's top is enough.
            const bool acrossX = rect.x < other.x + other.z && other.x < rect.x + rect.z;
            const bool acrossY = rect.y + lift < other.y + other.w && other.y < rect.y + lift + rect.w;
            // Rounding can leave the risen rectangle a hair inside the other:
            // only a rise that gains counts, else the walk never ends.
            const float needed = other.y + other.w - rect.y;
            if (!acrossX || !acrossY || needed <= lift) continue;
            lift = needed;
            moved = true;
        }
    }
    return lift;
}

}  // namespace

void LabelScreen::LateUpdate() {
    std::vector<engine::Vector4> shown;
    for (LabelScreenItem* item : Labels()) {
        item->FollowWorldPoint();
        const engine::Vector4 rect = item->ShownRect();
        const float lift = LiftClear(rect, shown);
        item->SetLift(lift);
        // The lifted rectangle is kept, so later labels clear the place this one really takes.
        shown.push_back(rect + engine::Vector4(0.0f, lift, 0.0f, 0.0f));
    }
}

void LabelScreen::BindNodes(engine::UiBinder& bind) {
    labelTemplate = bind.Get<LabelScreenItem>("Label");
}

Listwright::FastContainer<LabelScreenItem, FloatingLabel>& LabelScreen::Container() {
    // Made on first need, so a label can be spawned before Start has run.
    if (!container) container.emplace(labelTemplate.Get());
    return *container;
}

const std::vector<LabelScreenItem*>& LabelScreen::Labels() const {
    static const std::vector<LabelScreenItem*> none;
    return container ? container->Items() : none;
}

void LabelScreen::SpawnLabel(const std::string& text, const engine::Vector3& worldPosition, bool playNegativeSound) {
    LabelScreenItem* item = Container().CreateCopy([&](LabelScreenItem* made) { made->Setup({text, worldPosition}); });
    if (item) fadeOuts[item] = item->FadedOutSignal.Connect(this, &LabelScreen::OnFadeOut);
    if (!playNegativeSound) return;
    if (const AssetReferences* references = AssetReferences::Instance())
        AudioMiddleware::PlayOneShot(references->SoundpathUINegative, worldPosition);
}

void LabelScreen::SpawnLabel(const std::string& text, bool playNegativeSound) {
    CameraView* rig = CameraView::Instance();
    SpawnLabel(text, rig ? rig->GetSceneObject().WorldPosition() : engine::Vector3(0.0f), playNegativeSound);
}

void LabelScreen::OnFadeOut(LabelScreenItem* item) {
    fadeOuts.erase(item);
    Container().DestroyItem(item, true);
}

}  // namespace canopy
