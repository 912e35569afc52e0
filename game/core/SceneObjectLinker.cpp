/*
 * Joins a loaded world model to the views of the scene. Link runs the steps in a fixed order:
 * forests get their graph and view first, then grid entities, static entities and characters are
 * given theirs, and the fertility display is refreshed last. Model objects that cannot be matched
 * or have lost their type are mostly removed from the world, while a static view without a model
 * gets a new entity. Problems are logged and the linking goes on.
 */
#include "game/core/SceneObjectLinker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/TypeName.h"
#include "game/creatures/CharacterView.h"
#include "game/views/EntityView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/WorldView.h"
#include "game/services/Localization.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Searches all forest views on every call and returns the first with the guid, or null.
ForestView* ViewWithGuid(const std::string& guid) {
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>())
        if (view->Guid() == guid) return view;
    return nullptr;
}

// Prefers the translated title, then the raw title when it has no translation, and the asset's
// name when the title is empty.
std::string TitleOf(const CharacterType& type) {
    if (!type.Title.empty() && Localization::HasTranslation(type.Title)) return Localization::GetTranslation(type.Title);
    return type.Title.empty() ? type.Name() : type.Title;
}

}  // namespace

void SceneObjectLinker::Link() {
    LinkForests();
    UpdateFertility();
    CreateGridEntityViews();
    LinkStaticEntities();
    DropStaticEntitiesWithoutView();
    InitializeCharacters();
    RefreshFertilityDisplays();
}

void SceneObjectLinker::LinkForests() {
    // Works on a copy of the list, because RemoveForest changes the world's own list during the
    // loop. The copy also keeps a removed forest alive until the loop is done.
    auto forests = world.Forests();
    for (std::size_t i = forests.size(); i-- > 0;) {
        const std::shared_ptr<Forest>& forest = forests[i];
        ForestView* view = ViewWithGuid(forest->Guid);
        if (!view) {
            engine::Log::Error(
                "ForestView can not be found but was in the loaded Snapshot. You are probably loading an old "
                "snapshot with old forests.");
            world.RemoveForest(forest.get());
            continue;
        }
        // The order matters: the graph is set and entities without a type are dropped before the
        // view is linked, and the entities are initialized only after that, with both graph and
        // view in place.
        forest->Graph = std::make_shared<ForestGraph>(*view);
        DropGridEntitiesWithoutType(*forest);
        view->LinkModel(forest);
        // The list is copied after the dropping and linking, so it reflects both, and an
        // Initialize that changes the forest's entities does not disturb the loop.
        const auto entities = forest->Entities();
        for (const auto& entity : entities) entity->Initialize();
    }
}

void SceneObjectLinker::DropGridEntitiesWithoutType(Forest& forest) {
    // A saved entity whose data asset is gone has no view to show it and no
    // rules to follow; the area's authored obstacle, if any, takes its cell.
    const auto entities = forest.Entities();
    // Iterates over the copy taken above, since RemoveEntity alters the forest's own list.
    for (const auto& entity : entities) {
        if (entity->EntityType) continue;
        const GridEntity& dropped = *entity;
        engine::Log::Warning("A " + ReadableTypeName(typeid(dropped).name()) + " at cell (" +
                             std::to_string(entity->CellPosition.x) + ", " + std::to_string(entity->CellPosition.y) +
                             ") has no type and was removed from the snapshot.");
        forest.RemoveEntity(entity.get());
    }
}

void SceneObjectLinker::UpdateFertility() {
    for (const auto& forest : world.Forests()) forest->UpdateFertility();
}

void SceneObjectLinker::CreateGridEntityViews() {
    engine::TemplateLibrary& templates = engine::Runtime::Current().Templates();
    for (const auto& forest : world.Forests()) {
        // Relies on LinkForests having linked the forest to its view; a forest for which none is
        // found gets no entity views.
        ForestView* area = WorldView::Instance() ? WorldView::Instance()->FindForestView(forest.get()) : nullptr;
        if (!area) continue;
        for (const auto& entity : forest->Entities()) {
            // The conditional produces a temporary string, and binding it to a const reference
            // keeps it alive to the end of the loop body.
            const std::string& path = entity->EntityType ? entity->EntityType->ViewTemplate : std::string();
            engine::SceneObject* copy = path.empty() ? nullptr : templates.Instantiate(path, &area->GetSceneObject());
            auto* view = copy ? copy->GetComponentInChildren<GridEntityView>(true) : nullptr;
            // Covers a missing type, an empty path, a failed instantiation and a template without
            // a GridEntityView. A copy of no use is destroyed, but the entity stays in the forest
            // without a view.
            if (!view) {
                const GridEntity& shown = *entity;
                engine::Log::Error("No view for " + ReadableTypeName(typeid(shown).name()) + " (" +
                                   (entity->EntityType ? entity->EntityType->Name() : "no type") + ")");
                if (copy) engine::SceneObject::Destroy(copy);
                continue;
            }
            view->LinkModel(entity);
        }
    }
}

void SceneObjectLinker::LinkStaticEntities() {
    for (StaticEntityView* view : StaticEntityView::StaticEntityViews()) {
        std::shared_ptr<StaticEntity> entity;
        for (const auto& candidate : world.StaticEntities())
            if (candidate->ViewGuid == view->guid) {
                entity = candidate;
                break;
            }
        // The scene holds a view the snapshot does not know. Its type builds the entity under the
        // view's guid, so a later load of that entity can match it by ViewGuid. A view without a
        // type, or whose type makes something other than a StaticEntity, stays unlinked.
        if (!entity) {
            if (!view->type) continue;
            entity = std::dynamic_pointer_cast<StaticEntity>(view->type->CreateEntity({0, 0}, view->guid));
            if (!entity) continue;
            const StaticEntity& made = *entity;
            engine::Log::Warning("A " + view->type->Name() + " view was found in the world which is not in the snapshot. Creating an " +
                                 ReadableTypeName(typeid(made).name()) + " entity.");
            world.AddStaticEntity(entity);
        }
        // The type authored on the view replaces the one the entity came with, and it is set
        // before Initialize runs.
        if (view->type) entity->SetType(view->type);
        entity->Initialize();
        view->LinkModel(entity);
    }
}

// Must follow LinkStaticEntities: until the views are linked there, entities that do have a view
// in the scene could be taken for orphans and removed.
void SceneObjectLinker::DropStaticEntitiesWithoutView() {
    const auto entities = world.StaticEntities();
    for (std::size_t i = entities.size(); i-- > 0;) {
        if (EntityView::HasView(entities[i].get())) continue;
        engine::Log::Warning("A StaticEntity with view guid " + entities[i]->ViewGuid + " (" +
                             (entities[i]->EntityType ? entities[i]->EntityType->Name() : "no type") +
                             ") has no view in the world.");
        world.RemoveStaticEntity(entities[i].get());
    }
}

void SceneObjectLinker::InitializeCharacters() {
    // Characters have no views yet: the types linked so far stand in for
    // "a view of this type is linked already".
    std::vector<const CharacterType*> linked;
    const auto characters = world.Characters();
    // Going from last to first decides which duplicate survives. For types A, B, A the character
    // at index 2 is kept, then B, and the A at index 0 is removed. The loop reads a copy of the
    // list, so removals do not shift the indices.
    for (std::size_t i = characters.size(); i-- > 0;) {
        Character& character = *characters[i];
        if (!character.Type) {
            engine::Log::Warning("GameInitializer: CharacterType has been removed, removing Character from snapshot.");
            world.RemoveCharacter(&character);
            continue;
        }
        if (std::find(linked.begin(), linked.end(), character.Type) != linked.end()) {
            engine::Log::Warning("GameInitializer: " + TitleOf(*character.Type) + " was duplicated and has been removed");
            world.RemoveCharacter(&character);
            continue;
        }
        character.Initialize();
        linked.push_back(character.Type);
        CreateCharacterView(characters[i]);
    }
}

void SceneObjectLinker::CreateCharacterView(const std::shared_ptr<Character>& character) {
    // One view per type is enough, so nothing is created when a view of this type is already
    // there.
    if (CharacterView::FindView(character->Type, false)) return;
    const std::string& path = character->Type->ViewTemplate;
    // A type drawn by no template stays a model only.
    if (path.empty()) return;
    // Without a world view the copy is instantiated with no parent.
    WorldView* worldView = WorldView::Exists() ? WorldView::Instance() : nullptr;
    engine::SceneObject* parent = worldView ? &worldView->GetSceneObject() : nullptr;
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(path, parent);
    auto* view = copy ? copy->GetComponentInChildren<CharacterView>(true) : nullptr;
    if (!view) {
        engine::Log::Error("No view for the character " + TitleOf(*character->Type));
        if (copy) engine::SceneObject::Destroy(copy);
        return;
    }
    view->LinkModel(character);
}

void SceneObjectLinker::RefreshFertilityDisplays() {
    // Runs after fertility has been updated and the entity views created. A forest whose view is
    // not found is skipped.
    for (const auto& forest : world.Forests())
        if (ForestView* view = ViewWithGuid(forest->Guid)) view->RefreshFertilityTilemap(true);
}

}  // namespace canopy
