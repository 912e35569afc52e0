#pragma once
// A fruit that swells while its tree's fruit job runs: its scale goes from
// minScale to 1 with the job's progress.
//
// Authored field: "minScale" (0.6).

#include "engine/scene/Component.h"

namespace canopy {

class TreeEntity;

class GrowingFruitComponent : public engine::Component {
public:
    void Setup(const TreeEntity* tree);
    float minScale = 0.6f;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    const TreeEntity* tree = nullptr;
};

}  // namespace canopy
