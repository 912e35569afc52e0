/*
 * Prepares a world with one character type, drawn by a template of two simple meshes, and brings
 * such characters and plain marker objects into it. The constructor writes the template, registers
 * the type that refers to it, makes the world and then opens the marker scene, so the other
 * methods can rely on all of these.
 */
#include "support/CharacterFixture.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace testing_support {

CharacterFixture::CharacterFixture() {
    content_.Write("Templates/Views/Characters/Helper.json",
                   {{"name", "Helper"},
                    {"components", {{{"$type", "CharacterView"}, {"renderer", "Body"}, {"teleportMaterial", TELEPORT_MATERIAL}}}},
                    {"children", {{{"name", "Body"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Cylinder"}}}}},
                                  {{"name", "Head"}, {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Sphere"}}}}}}}});
    // ViewTemplate names the file written above without its Templates folder and its extension.
    helper = Asset<canopy::CharacterType>("Characters/Helper", {{"$type", "CharacterType"},
                                                                {"guid", HELPER_GUID},
                                                                {"Title", "Characters/Helper"},
                                                                {"ViewTemplate", "Views/Characters/Helper"}});
    MakeWorld();
    markers = &runtime->Scenes().CreateScene("Markers");
}

// The position is set before the view is created, so the view finds the character already in its
// place and in the world.
canopy::CharacterView* CharacterFixture::AddHelper(const engine::Vector3& position) {
    auto character = std::make_shared<canopy::Character>(helper);
    character->WorldPosition = position;
    world->AddCharacter(character);
    return canopy::CharacterView::Create(character);
}

engine::SceneObject* CharacterFixture::Marker(const std::string& name, const engine::Vector3& position) {
    engine::SceneObject* object = engine::SceneObject::CreateIn(*markers, name);
    object->SetWorldPosition(position);
    return object;
}

// Counts by the type's address, so characters of another type in the same world are left out.
int CharacterFixture::HelpersInWorld() const {
    const auto& characters = world->Characters();
    return static_cast<int>(std::count_if(characters.begin(), characters.end(),
                                          [this](const auto& c) { return c->Type == helper; }));
}

}  // namespace testing_support
