#pragma once
// A fog cloud bursting: a copy of one of two particle templates (a cloud
// at a corner of the fog shows the diagonal one) plays under the animation,
// which goes a moment later.
//
// Authored fields: "particleTemplateSquare", "particleTemplateDiagonal"
// (template paths), "waitForSecond" (1), "isShowingCorner" (false),
// "eulerAngles" (degrees).

#include <string>

#include "engine/core/Math.h"
#include "game/views/BaseDestructionAnimation.h"

namespace canopy {

class CloudDestructionAnimation : public BaseDestructionAnimation {
public:
    std::string particleTemplateSquare;
    std::string particleTemplateDiagonal;
    float waitForSecond = 1.0f;
    bool isShowingCorner = false;
    engine::Vector3 eulerAngles{0.0f};

    void SetFogData(bool showingCorner, const engine::Vector3& angles);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    engine::Routine PlayDestruction() override;

private:
    void Burst();
};

}  // namespace canopy
