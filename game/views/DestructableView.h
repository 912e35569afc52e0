#pragma once
// The view of an obstacle. Authored under an area's view, its type and
// position give a new game's obstacle on that cell. Taps dispatch
// DestructableClickedSignal; on removal a removal animation, when set,
// is handed to the scene before the view goes. "destructOnKey" and
// "activateKeyOnDestructed" name the progression keys that clear this
// obstacle and that its clearing sets.

#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"
#include "game/views/GridEntityView.h"

namespace canopy {

class BaseDestructionAnimation;
class DestructableEntity;
class DestructableType;

class DestructableView : public GridEntityView {
public:
    const DestructableType* type = nullptr;
    const canopy::DestructableType* GetDestructableType() const { return type; }
    DestructableEntity* Destructable() const;
    const ProgressionKey& DestructKey() const { return destructOnKey; }
    const ProgressionKey& ActivationKey() const { return activateKeyOnDestructed; }

    void LinkModel(std::shared_ptr<Entity> entity) override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnClicked() override;
    void OnDisposed() override;

private:
    engine::Handle<BaseDestructionAnimation> destructionAnimation;
    engine::Handle<engine::SceneObject> destructionAnimationObject;
    ProgressionKey destructOnKey;
    ProgressionKey activateKeyOnDestructed;
};

}  // namespace canopy
