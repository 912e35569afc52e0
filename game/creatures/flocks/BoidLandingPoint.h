#pragma once
// A perch for birds and butterflies, in the manager's landing-point grid
// while enabled. Its object's forward and up give the perched animal's pose.

#include "engine/scene/Component.h"
#include "game/creatures/flocks/IFlockGridEntry.h"

namespace canopy {

class BoidLandingPoint : public engine::Component, public IFlockGridEntry {
public:
    int UniqueID() const override { return uniqueID; }
    void SetUniqueID(int id) override { uniqueID = id; }
    engine::Vector3 Position() const override;
    engine::Vector3 Forward() const;
    engine::Vector3 Up() const;

    // Claimed by an animal.
    bool Occupied = false;
    // How often it was claimed.
    int UsedCount = 0;
    // A ground perch where birds may hop.
    bool IsAtGroundLevel = false;

    void Claim() {
        Occupied = true;
        ++UsedCount;
    }
    void Release() { Occupied = false; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int uniqueID = 0;
};

}  // namespace canopy
