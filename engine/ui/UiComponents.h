#pragma once
// Registers the UI components under the names content uses: "Canvas",
// "CanvasGroup", "RectTransform", "Image", "Text", "Button", "Toggle",
// "Slider", "ScrollView", "RectMask", "HorizontalLayoutGroup",
// "VerticalLayoutGroup".

namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
