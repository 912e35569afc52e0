#pragma once
// Scenery that shows only while its area is green: active exactly while the
// forest of the ForestView above it is green, once the game is initialized.
// One made after the linking (a fertile tile's visual) takes its look when
// created, so it never shows for a frame in the wrong state.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/enablers/ConditionEnablerComponent.h"

namespace canopy {

class ForestView;

class ForestFertilityEnablerComponent : public ConditionEnablerComponent {
public:
    ForestView* GetForestView() const { return forestView.Get(); }

protected:
    void Awake() override;
    std::optional<bool> WantsActive() const override;
    engine::ScopedConnection ListenForChanges() override;

private:
    void LinkForest();

    engine::Handle<ForestView> forestView;
    engine::ScopedConnection greenChanges;
};

}  // namespace canopy
