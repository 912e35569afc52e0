#pragma once
// The view of an obstacle. Authored under an area's view, its type and
// position give a new game's obstacle on that cell.

#include "game/views/GridEntityView.h"

namespace canopy {

class DestructableType;

class DestructableView : public GridEntityView {
public:
    const DestructableType* type = nullptr;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
