#pragma once
// The scene singleton of the world presentation: it knows the area views
// of the loaded scenes, the box the camera starts in and the water plane,
// and defines the shared materials the world is drawn with.
//
// Authored fields: "startCameraBounds" (path of an object with a
// BoxCollider), "WaterPlane" (path).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/ComponentSingleton.h"

namespace engine {
class MaterialLibrary;
class SceneObject;
}  // namespace engine

namespace canopy {

class Forest;
class ForestView;

class WorldView : public SerializedComponentSingleton<WorldView> {
public:
    // Every area view of the loaded scenes, found by a scene search on first
    // use and kept until one of them is destroyed (scenes load and unload
    // during start-up).
    const std::vector<ForestView*>& Forests();
    // The area view linked to the forest; none when there is none. Logs an
    // error for a null forest.
    ForestView* FindForestView(const Forest* forest);

    // Called by an area view that is destroyed: every world view gathers
    // the area views again on next use.
    static void ForgetForests() { ++forestsRevision; }

    // The centre of the start bounds' box in the world; the view's own
    // position without one.
    engine::Vector3 StartCameraPosition() const;
    engine::SceneObject* WaterPlane() const { return waterPlane.Get(); }

    // The looks of the world's shared materials: the base every world shape
    // draws with, the teleport fade, the tree states, ground and water.
    static void DefineMaterials(engine::MaterialLibrary& materials);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    bool IsCacheValid() const;

    engine::Handle<engine::SceneObject> startCameraBounds;
    engine::Handle<engine::SceneObject> waterPlane;

    std::vector<ForestView*> forests;
    std::vector<engine::Handle<ForestView>> handles;
    bool gathered = false;
    std::uint64_t gatheredRevision = 0;
    static inline std::uint64_t forestsRevision = 0;
};

}  // namespace canopy
