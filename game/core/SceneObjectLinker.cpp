#include "game/core/SceneObjectLinker.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/TypeName.h"
#include "game/views/EntityView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/WorldView.h"
#include "game/world/Character.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

ForestView* ViewWithGuid(const std::string& guid) {
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>())
        if (view->Guid() == guid) return view;
    return nullptr;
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
        forest->Graph = std::make_shared<ForestGraph>(*view);
        view->LinkModel(forest);
        const auto entities = forest->Entities();
        for (const auto& entity : entities) entity->Initialize();
    }
}

void SceneObjectLinker::UpdateFertility() {
    for (const auto& forest : world.Forests()) forest->UpdateFertility();
}

void SceneObjectLinker::CreateGridEntityViews() {
    engine::TemplateLibrary& templates = engine::Runtime::Current().Templates();
    for (const auto& forest : world.Forests()) {
        ForestView* area = WorldView::Instance() ? WorldView::Instance()->FindForestView(forest.get()) : nullptr;
        if (!area) continue;
        for (const auto& entity : forest->Entities()) {
            const std::string& path = entity->EntityType ? entity->EntityType->ViewTemplate : std::string();
            engine::SceneObject* copy = path.empty() ? nullptr : templates.Instantiate(path, &area->GetSceneObject());
            auto* view = copy ? copy->GetComponentInChildren<GridEntityView>(true) : nullptr;
            if (!view) {
                engine::Log::Error("No view for " + ReadableTypeName(typeid(*entity).name()) + " (" +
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
            if (candidate->ViewGuid == view->guid) entity = candidate;
        if (!entity) {
            if (!view->type) continue;
            entity = std::dynamic_pointer_cast<StaticEntity>(view->type->CreateEntity({0, 0}, view->guid));
            if (!entity) continue;
            engine::Log::Warning("A " + view->type->Name() + " view was found in the world which is not in the snapshot. Creating an " +
                                 ReadableTypeName(typeid(*entity).name()) + " entity.");
            world.AddStaticEntity(entity);
        }
        if (view->type) entity->SetType(view->type);
        entity->Initialize();
        view->LinkModel(entity);
    }
}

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
    const auto characters = world.Characters();
    for (std::size_t i = characters.size(); i-- > 0;) {
        if (!characters[i]->Type) {
            engine::Log::Warning("GameInitializer: CharacterType has been removed, removing Character from snapshot.");
            world.RemoveCharacter(characters[i].get());
            continue;
        }
        characters[i]->Initialize();
    }
}

void SceneObjectLinker::RefreshFertilityDisplays() {
    for (const auto& forest : world.Forests())
        if (ForestView* view = ViewWithGuid(forest->Guid)) view->RefreshFertilityTilemap(true);
}

}  // namespace canopy
