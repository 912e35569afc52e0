#pragma once
// Placeholder of the screen kept by the interface's owner: only what the
// interaction states call.

#include <string>

#include "engine/core/Math.h"
#include "game/ui/AbstractScreen.h"

namespace canopy {

class LabelScreen : public AbstractScreen<LabelScreen> {
public:
    void SpawnLabel(const std::string& /*text*/, const engine::Vector3& /*worldPosition*/, bool /*negativeSound*/) {}
    void SpawnLabel(const std::string& /*text*/, bool /*negativeSound*/) {}
    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
