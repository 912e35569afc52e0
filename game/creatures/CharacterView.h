#pragma once
// The scene view of one world character, found by its character type
// (at most one view per type). Moves between places are teleports: the
// figure fades out through the teleport material, moves, and fades in,
// optionally stepping forward before and sliding into place after.
//
// Authored fields: "renderer" (path of the object with the MeshRenderer;
// none: the first renderer below the view), "teleportMaterial" (a
// material name with "_Opacity"), "walkSpeed" (0.25).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/views/AbstractView.h"

namespace engine {
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class Character;
class CharacterType;
class Job;

class CharacterView : public AbstractView {
public:
    static constexpr const char* MOVE_ANIMATION_KEY = "Moving";

    // The view of the type, or none (with an error when showError is set).
    static CharacterView* FindView(const CharacterType* type, bool showError);

    void LinkModel(std::shared_ptr<Character> character);
    Character* GetCharacter() const { return character.get(); }
    float WalkSpeed() const { return walkSpeed; }
    bool IsMoving() const { return moving; }
    engine::MeshRenderer* Renderer() const;

    void TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation, bool useOffset,
                    std::function<void()> callback = {});

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void OnDestroy() override;

private:
    void OnJobAssigned(Job* job);
    void OnJobCompleted() {}
    engine::Routine Teleport(engine::Vector3 position, engine::Quaternion rotation, bool useOffset,
                             std::function<void()> callback);
    engine::Routine FadeTo(float opacity, float seconds);
    void StopListening();

    engine::Handle<engine::SceneObject> rendererObject;
    std::string teleportMaterial;
    float walkSpeed = 0.25f;
    std::shared_ptr<Character> character;
    engine::ConnectionGroup characterChanges;
    std::shared_ptr<engine::Material> defaultMaterial;
    bool moving = false;
    static inline std::unordered_map<const CharacterType*, CharacterView*> viewDictionary;
};

}  // namespace canopy
