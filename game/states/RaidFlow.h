#pragma once
// The steps the raid states share: a raid dialog on the dialog screen whose
// end is heard only while its state is still current (a drag or back may
// leave the state first), the way back to the idle state, and rewards paid
// as pickups collected at once.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/ItemReward.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class AbstractState;
class IDialog;

class RaidFlow {
public:
    // Shows the dialog, then runs onDone if the state is still current; with
    // no dialog (or no dialog screen) onDone runs at once.
    static void ShowDialog(IDialog* dialog, AbstractState& state, std::function<void()> onDone);
    static void HideDialog();
    static void GoIdle(AbstractState& state);
    // Each reward a pickup at the position, collected at once with its group.
    static void Pay(const std::vector<ItemReward>& rewards, const engine::Vector3& position);
    // The target's world position; the origin without one.
    static engine::Vector3 PositionOf(const engine::SceneObject* target);
    // The camera rig moves to the target in 0.8 s, keeping the zoom.
    static void FocusCamera(const engine::SceneObject* target, std::optional<engine::Vector2> offset = std::nullopt);
    static void ReleaseCamera();
};

}  // namespace canopy
