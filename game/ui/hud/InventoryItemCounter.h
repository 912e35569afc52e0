#pragma once
// The counter of one item type beside the HUD: icons of collected pickups
// fly into it, the pending amount gathers after a plus sign, then moves into
// the held amount, and the counter hides and reports that it is done.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedWidget;
class ItemType;

class InventoryItemCounter : public engine::Component {
public:
    Signal<InventoryItemCounter*> DoneSignal;
    const canopy::ItemType* ItemType = nullptr;
    int PositionIndex = 0;

    // authored
    std::string soundpathCollectableCollected;
    std::string soundpathCollectableCount;
    std::string soundpathCollectableAdd;
    float addDuration = 0.4f;
    float increaseDelay = 0.3f;
    float increaseDuration = 0.6f;
    float hideDelay = 0.6f;

    void Setup(const canopy::ItemType* itemType, int positionIndex);
    // Flies the icon in and adds the amount.
    void Add(engine::SceneObject* subject, int amount);

    float CountedValue() const { return countedValue; }
    float AddValue() const { return addValue; }
    // What the counter reads now.
    std::string Text() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Update() override;

private:
    void Bind();
    void Render();
    void RestartCount();
    static engine::Routine FlyIn(engine::Handle<InventoryItemCounter> self, engine::Handle<engine::SceneObject> subject,
                                 int amount);
    engine::Routine Count();

    bool bound = false;
    engine::Handle<AnimatedWidget> animatedWidget;
    engine::Handle<engine::SceneObject> visual;
    engine::Handle<engine::Text> counterTextField;
    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::SceneObject> tweenTarget;
    float targetAddValue = 0.0f;
    float addValue = 0.0f;
    float countedValue = 0.0f;
    engine::RoutineHandle countRoutine;
};

}  // namespace canopy
