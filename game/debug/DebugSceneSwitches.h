#pragma once
// The debug console's switches of scene parts, for screenshots and for
// measuring what each part of the drawn world costs: the ambient animal
// groups, the water plane, the fog, the eco bridges, the materials and the
// quality level.

#include <string>

namespace canopy {

class DebugSceneSwitches {
public:
    static void ShowAllAnimalTypeViews(bool shown);
    static void ToggleWaterPlane();
    static void ToggleFog();
    static void ToggleEcoBridges();
    // Every renderer, or those whose material's name holds the text, drawn
    // with the default material.
    static void KillMaterials(const std::string& nameContains = {});
    // The quality level: 1 low, 0 normal.
    static void SetQuality(int level);
};

}  // namespace canopy
