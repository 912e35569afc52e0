#pragma once
// Small functions over the engine's UI used by the interface's code.

namespace engine {
class LayoutGroup;
class RectTransform;
class ScrollView;
class UiImage;
}  // namespace engine

namespace canopy {

class UIExtension {
public:
    // Keeps the image's colour and replaces its opacity.
    static void SetAlpha(engine::UiImage& image, float alpha);
    // Lays the group's canvas out again at once.
    static void ForceUpdateLayout(engine::LayoutGroup& group);
    // Scrolls so that the target child lies in the middle of the view (as
    // far as the content's edges allow): tweened over the duration with the
    // in-out-sine ease, or at once (only that axis) when the duration is 0.
    static void ScrollTo(engine::ScrollView& scrollView, engine::RectTransform& target, bool vertical, float duration);
};

}  // namespace canopy
