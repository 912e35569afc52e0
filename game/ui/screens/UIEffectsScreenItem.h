#pragma once
// One icon of an item being spent: it appears over its world point, drops a
// short way, shrinks and fades, then goes back to its pool.

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/ui/widgets/PooledWidget.h"

namespace engine {
class UiImage;
}

namespace canopy {

class ItemType;

class UIEffectsScreenItem : public PooledWidget<UIEffectsScreenItem> {
public:
    // authored
    float startY = 40.0f;
    float endY = 0.0f;
    float randomOffsetXMax = 20.0f;

    void Play(const ItemType* itemType, engine::Vector3 worldPosition);
    engine::Vector3 WorldPosition() const { return worldPosition; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine PlayRoutine();
    void KillTweens();

    engine::Handle<engine::SceneObject> tweenTransform;
    engine::Handle<engine::UiImage> image;
    engine::Vector3 worldPosition{0.0f};
    engine::RoutineHandle playRoutine;
};

}  // namespace canopy
