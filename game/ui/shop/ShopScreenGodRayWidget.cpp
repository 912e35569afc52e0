/*
 * Turns the wheel by rewriting its own scene object's rotation, so the placed rays turn with it as
 * its children. No separate counter holds the turn: Update reads the angle back through Angle and
 * writes it again with rotationSpeed added. Awake sorts the children into the template and the
 * placed rays, the two things PlaceRays then works from.
 */
#include "game/ui/shop/ShopScreenGodRayWidget.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiImage.h"

namespace canopy {

namespace {

engine::Quaternion AboutViewAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace

float ShopScreenGodRayWidget::Angle() const {
    // Measures where the turned x axis points. atan2 wraps at 180 degrees, so a wheel at 190 reads
    // as -170, which is the same rotation and lets Update go on adding.
    const engine::Vector3 axis = GetSceneObject().localRotation * engine::Vector3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(axis.y, axis.x));
}

void ShopScreenGodRayWidget::Awake() {
    engine::SceneObject& wheel = GetSceneObject();
    engine::SceneObject* ray = wheel.FindByPath("Ray");
    image = ray ? ray->GetComponent<engine::UiImage>() : nullptr;
    images.clear();
    for (std::size_t i = 0; i < wheel.ChildCount(); ++i) {
        engine::SceneObject* child = wheel.Child(i);
        if (child == ray) continue;
        if (auto* placed = child->GetComponent<engine::UiImage>()) images.emplace_back(placed);
    }
}

void ShopScreenGodRayWidget::Update() { GetSceneObject().localRotation = AboutViewAxis(Angle() + rotationSpeed); }

void ShopScreenGodRayWidget::PlaceRays() {
    for (const auto& ray : images)
        if (engine::UiImage* placed = ray.Get()) engine::SceneObject::Destroy(&placed->GetSceneObject());
    images.clear();
    engine::UiImage* ray = image.Get();
    // The old rays are already gone here, so without a template the wheel ends up empty.
    if (!ray) return;
    engine::SceneObject& original = ray->GetSceneObject();
    original.SetActive(true);
    for (int i = 0; i < amount; ++i) {
        engine::SceneObject* copy = GetRuntime().Scenes().Clone(original, original.Parent());
        if (!copy) continue;
        // With amount 12 the step is 30 degrees, giving 0, 30, 60 and so on up to 330.
        copy->localRotation = AboutViewAxis(360.0f / static_cast<float>(amount) * static_cast<float>(i));
        images.emplace_back(copy->GetComponent<engine::UiImage>());
    }
    original.SetActive(false);
}

void ShopScreenGodRayWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "amount", amount);
    context.Read(fields, "rotationSpeed", rotationSpeed);
}

}  // namespace canopy
