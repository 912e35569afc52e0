#pragma once
// The scene view of one world character, found by its character type
// (at most one view per type). Where it stands is decided by its own small
// state machine (CharacterViewFSM): idling at spots, working at its job,
// standing where a dialog put it. Moves between places are teleports: the
// figure fades out through the teleport material, moves, and fades in,
// optionally stepping forward before and sliding into place after.
//
// Authored fields: "renderer" (path of the object with the MeshRenderer;
// none: the first renderer below the view; every renderer below fades
// with it), "teleportMaterial" (a
// material name with "_Opacity"), "walkSpeed" (0.25), "pathWalkSpeed"
// (1.2: world units per second along an area's tiles to a job).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/views/AbstractView.h"

namespace engine {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class Character;
class CharacterType;
class CharacterViewFSM;
class Job;

class CharacterView : public AbstractView {
public:
    static constexpr const char* MOVE_ANIMATION_KEY = "Moving";

    // The view of the type, or none (with an error when showError is set).
    static CharacterView* FindView(const CharacterType* type, bool showError);
    // A copy of the character type's view template under the world view,
    // linked to the character; none (with an error) without a template or
    // a view in it.
    static CharacterView* Create(const std::shared_ptr<Character>& character);

    // The upright rotation that looks along the direction.
    static engine::Quaternion Facing(const engine::Vector3& direction);

    void LinkModel(std::shared_ptr<Character> character);
    Character* GetCharacter() const { return character.get(); }
    const std::shared_ptr<Character>& SharedCharacter() const { return character; }
    CharacterViewFSM* FSM() const { return fsm.Get(); }
    float WalkSpeed() const { return walkSpeed; }
    float PathWalkSpeed() const { return pathWalkSpeed; }
    bool IsMoving() const { return moving; }
    engine::MeshRenderer* Renderer() const;
    // Some camera sees the character.
    bool IsVisible() const;
    // A dialog runs in the game's interaction machine.
    bool IsBusy() const;

    // The animator's flags, as far as the game drives them; each is also the
    // animator's bool of that name, so the figure walks, works or waves.
    void SetAnimationFlag(const std::string& key, bool on);
    bool AnimationFlag(const std::string& key) const { return animationFlags.count(key) != 0; }
    // Plays the animator's state of that name at once (a figure without it
    // keeps its state).
    void PlayAnimationState(const std::string& state);
    const std::string& LastAnimationState() const { return lastAnimationState; }

    // Parents the view to a spot keeping its world pose, or back to where it
    // was linked.
    void ParentTo(engine::SceneObject* spot);
    void Unparent();

    // A teleport started while another runs replaces it, so the two never
    // fight over the fade.
    void TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation, bool useOffset,
                    std::function<void()> callback = {});
    void TeleportForDialog(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Ends a running teleport where it is, the figure shown again.
    void CancelTeleport();
    bool IsTeleporting() const { return teleporting; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJobAssigned(Job* job);
    void OnJobCompleted();
    engine::Routine Teleport(engine::Vector3 position, engine::Quaternion rotation, bool useOffset,
                             std::function<void()> callback);
    engine::Tween Fade(float opacity, float seconds);
    void StopListening();
    void ShowTeleportMaterial();
    void RestoreMaterials();
    void SetOpacity(float opacity);

    engine::Handle<engine::SceneObject> rendererObject;
    engine::Handle<engine::SceneObject> homeParent;
    engine::Handle<CharacterViewFSM> fsm;
    std::string teleportMaterial;
    float walkSpeed = 0.25f;
    float pathWalkSpeed = 1.2f;
    std::shared_ptr<Character> character;
    engine::ConnectionGroup characterChanges;
    // Every renderer of the figure with its own material, so the head and
    // hat fade with the body.
    struct FigurePart {
        engine::Handle<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
    };
    std::vector<FigurePart> figure;
    engine::RoutineHandle teleport;
    bool teleporting = false;
    bool moving = false;
    std::set<std::string> animationFlags;
    std::string lastAnimationState;
    static inline std::unordered_map<const CharacterType*, CharacterView*> viewDictionary;
};

}  // namespace canopy
