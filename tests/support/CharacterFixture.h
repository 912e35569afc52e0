#pragma once
// A world with one character type drawn by a small view template, a scene
// to place markers in, and helpers to bring the character in.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "support/WorldFixture.h"

namespace canopy {
class Character;
class CharacterType;
class CharacterView;
}  // namespace canopy

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace testing_support {

struct CharacterFixture : WorldFixture {
    static constexpr const char* HELPER_GUID = "dddddddd-0000-4000-8000-000000000001";
    static constexpr const char* TELEPORT_MATERIAL = "CharacterTestTeleport";

    CharacterFixture();

    // The helper added to the world with its view, standing at the position.
    canopy::CharacterView* AddHelper(const engine::Vector3& position = engine::Vector3(0.0f));
    // An object of the markers' scene at the position.
    engine::SceneObject* Marker(const std::string& name, const engine::Vector3& position);
    int HelpersInWorld() const;

    const canopy::CharacterType* helper = nullptr;
    engine::Scene* markers = nullptr;
};

}  // namespace testing_support
