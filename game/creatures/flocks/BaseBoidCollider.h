#pragma once
// A volume boids meet. It caches its world data when it starts (again every
// frame when dynamic) and joins the manager's collider grid while managed.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/creatures/flocks/IFlockGridEntry.h"

namespace canopy {

class BaseBoidCollider : public engine::Component, public IFlockGridEntry {
public:
    int UniqueID() const override { return uniqueID; }
    void SetUniqueID(int id) override { uniqueID = id; }
    // The cached world position.
    engine::Vector3 Position() const override { return position; }

    virtual bool CheckCollision(const engine::Vector3& objectPosition, float objectRadius) const = 0;
    virtual void CacheData();
    bool IsCached() const { return cached; }

    std::uint64_t ComputeHash = 0;
    bool isDynamic = false;
    bool isManaged = true;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Vector3 position{0.0f};

private:
    int uniqueID = 0;
    bool cached = false;
    bool registered = false;
};

}  // namespace canopy
