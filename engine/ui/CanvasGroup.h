#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades, blocks and locks a whole subtree: its alpha multiplies every
// graphic below; without blocksRaycasts nothing below is hit; without
// interactable no selectable below takes input.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
