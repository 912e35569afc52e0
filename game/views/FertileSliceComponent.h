#pragma once
// One edge of a fertile tile's ground. It shows exactly one of five looks:
// nothing when the neighbour across the edge is dry, a lone tongue when only
// that neighbour is fertile, and a half or a full blend when the neighbours
// beside it are fertile as well, so fertile patches read as one green field.
//
// Authored fields: "emptyVisual", "soloVisual", "halfLeftVisual",
// "halfRightVisual", "fullVisual" (paths of objects).

#include <array>
#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class FertileSliceComponent : public engine::Component {
public:
    enum class Look { Empty = 0, Solo, HalfLeft, HalfRight, Full, Count };

    // The look for the fertility of the neighbour across the edge (the
    // bridge) and of the two beside it.
    static Look LookFor(bool hasLeft, bool hasRight, bool hasBridge);

    void UpdateVisual(bool hasLeft, bool hasRight, bool hasBridge);
    Look ActiveLook() const { return active; }
    engine::SceneObject* Visual(Look look) const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    static constexpr std::size_t LOOK_COUNT = static_cast<std::size_t>(Look::Count);
    std::array<engine::Handle<engine::SceneObject>, LOOK_COUNT> visuals;
    Look active = Look::Empty;
};

}  // namespace canopy
