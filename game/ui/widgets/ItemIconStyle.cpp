#include "game/ui/widgets/ItemIconStyle.h"

#include <array>
#include <cctype>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace canopy {

namespace {

std::string LastSegment(const std::string& sprite) {
    const auto slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace

engine::Vector4 ItemIconStyle::ColorOf(const std::string& sprite) {
    static const std::array<engine::Vector4, 8> palette{{
        {0.30f, 0.62f, 0.28f, 1.0f},  // leaf green
        {0.55f, 0.38f, 0.22f, 1.0f},  // bark brown
        {0.93f, 0.74f, 0.20f, 1.0f},  // sun gold
        {0.22f, 0.55f, 0.75f, 1.0f},  // river blue
        {0.80f, 0.42f, 0.25f, 1.0f},  // clay
        {0.55f, 0.70f, 0.30f, 1.0f},  // moss
        {0.60f, 0.35f, 0.50f, 1.0f},  // fig purple
        {0.45f, 0.48f, 0.50f, 1.0f},  // stone grey
    }};
    const std::string name = LastSegment(sprite);
    if (name == "HardCurrency") return palette[2];
    if (name == "Experience") return palette[0];
    return palette[std::hash<std::string>{}(name) % palette.size()];
}

std::string ItemIconStyle::InitialOf(const std::string& sprite) {
    const std::string name = LastSegment(sprite);
    if (name.empty()) return "?";
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name.front()))));
}

void ItemIconStyle::Apply(engine::UiImage* image, const std::string& sprite) {
    if (!image) return;
    const float alpha = image->color.a;
    image->color = ColorOf(sprite);
    image->color.a = alpha;
    if (engine::Text* initial = image->GetSceneObject().GetComponentInChildren<engine::Text>())
        initial->SetText(InitialOf(sprite));
}

}  // namespace canopy
