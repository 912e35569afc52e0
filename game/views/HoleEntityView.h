#pragma once
// The view of a planting hole. Linking plays its spawn animation; a tap
// dispatches HoleEntityClickedSignal and plays the hole's sound, in every
// interaction state.
//
// While the world's progression holding "requiredKey" (an empty key counts
// as held) matches "requiredKeyValue", a seed icon ("seedIcon", a sprite
// name) offers the hole for sowing; a tap on it is a tap on the hole.
//
// Authored fields: "animationComponent" (path of the object with the
// animation), "seedIcon", "requiredKey", "requiredKeyValue".

#include <cstdint>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/GridEntityView.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class GenericWorldIcon;

class HoleEntityView : public GridEntityView {
public:
    void LinkModel(std::shared_ptr<Entity> entity) override;
    void UpdateIcon();
    GenericWorldIcon* SeedWorldIcon() const { return seedWorldIcon.Get(); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::string seedIcon = "Icons/Seed";
    ProgressionKey requiredKey;
    bool requiredKeyValue = false;

protected:
    void OnClicked() override;
    void OnDisposed() override;
    void OnDestroy() override;

private:
    void OnProgressionKeyChanged(const ProgressionKey& key, bool added);
    void RemoveSeedIcon();

    engine::Handle<engine::SceneObject> animationComponent;
    engine::Handle<GenericWorldIcon> seedWorldIcon;
    engine::ScopedConnection seedClick;
    engine::ScopedConnection keyChanges;
};

}  // namespace canopy
