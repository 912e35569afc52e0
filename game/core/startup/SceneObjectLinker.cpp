/*
 * Joins the world's model to the objects of the loaded scenes. Link runs its steps in a fixed
 * order on the one world it holds, and later steps rely on what earlier ones linked, created or
 * removed. Forests, static entities and raids are matched to their views by guid; a static or raid
 * view without a model can get a new one, while a saved model whose view is gone is taken out of
 * the world. Achievements, quests, characters and decorations are instead kept or dropped by their
 * type. The raid views met while linking are remembered for the later removal of raids.
 */
#include "game/core/startup/SceneObjectLinker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/TypeName.h"
#include "game/goals/Achievement.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AchievementType.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/goals/FactablesLibrary.h"
#include "game/raids/Raid.h"
#include "game/views/raids/RaidView.h"
#include "game/creatures/AnimalFactsView.h"
#include "game/creatures/CharacterView.h"
#include "game/views/DecorationView.h"
#include "game/views/EntityView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/WorldView.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/services/Localization.h"
#include "game/services/SoundSettings.h"
#include "game/states/DecorationState.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Searches the scene objects anew at each call and returns the first view with the guid, or null,
// which callers must check.
ForestView* ViewWithGuid(const std::string& guid) {
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>())
        if (view->Guid() == guid) return view;
    return nullptr;
}

// Falls back in steps: the translation of the title, then the title as written if it has no
// translation, and the type's name if the title is empty.
std::string TitleOf(const CharacterType& type) {
    if (!type.Title.empty() && Localization::HasTranslation(type.Title)) return Localization::GetTranslation(type.Title);
    return type.Title.empty() ? type.Name() : type.Title;
}

}  // namespace

// The order carries meaning. LinkForests removes forests without a view and sets the graphs before
// the fertility and the entity views are worked out. DropRaidsWithoutView needs the views
// LinkRaids collected, and must come before RenewCompletedRaids, which uses each raid without a
// null check. Static entities are linked before those still without a view are dropped.
void SceneObjectLinker::Link() {
    ApplyAudioSettings();
    CreateMissingAchievements();
    LinkFactCollections();
    LinkForests();
    UpdateFertility();
    CreateGridEntityViews();
    LinkStaticEntities();
    LinkRaids();
    LinkAchievements();
    DropRaidsWithoutView();
    RenewCompletedRaids();
    DropStaticEntitiesWithoutView();
    InitializeCharacters();
    RefreshFertilityDisplays();
    InitializeQuests();
    world.NotificationManager.Initialize(world);
    LinkDecorations();
    InitializeAnimals();
}

void SceneObjectLinker::ApplyAudioSettings() { SoundSettings::ApplyStored(); }

void SceneObjectLinker::CreateMissingAchievements() {
    const AchievementLibrary* library = AchievementLibrary::Instance();
    if (!library) return;
    // Only types the world has no achievement for are added, so saved achievements are left as
    // they are and a second run adds nothing.
    for (const AchievementType* type : library->List)
        if (type && !world.GetAchievement(type)) world.Achievements.push_back(std::make_shared<Achievement>(type));
}

void SceneObjectLinker::LinkFactCollections() {
    for (const FactablesCollection* collection : FactablesLibrary::All()) {
        const std::string& guid = collection->Guid();
        const auto& records = world.FactableCollections;
        const auto found = std::find_if(records.begin(), records.end(),
                                        [&guid](const auto& record) { return record && record->Guid == guid; });
        std::shared_ptr<FactablesCollectionData> record;
        if (found != records.end()) {
            record = *found;
            engine::Log::Info("FactablesCollection found: " + guid);
        } else {
            // The new record goes into the world as well as to the collection, so the next lookup
            // by guid finds it instead of making another.
            record = std::make_shared<FactablesCollectionData>(guid);
            world.FactableCollections.push_back(record);
            engine::Log::Info("FactablesCollection added: " + guid);
        }
        collection->LinkModel(record);
    }
}

void SceneObjectLinker::LinkForests() {
    auto forests = world.Forests();
    // Runs from the back, so a removal does not shift the forests still to be visited.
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
        // The graph is in place before the entities are initialized, and entities without a type
        // are gone before the view is linked, so neither the link nor Initialize meets one.
        forest->Graph = view->CreateGraph();
        DropGridEntitiesWithoutType(*forest);
        view->LinkModel(forest);
        const auto entities = forest->Entities();
        for (const auto& entity : entities) entity->Initialize();
    }
}

void SceneObjectLinker::DropGridEntitiesWithoutType(Forest& forest) {
    // A saved entity whose data asset is gone has no view to show it and no
    // rules to follow; the area's authored obstacle, if any, takes its cell.
    const auto entities = forest.Entities();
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
    for (const auto& forest : world.Forests()) {
        // Found through the forest itself, not its guid. Without a WorldView, or without a view
        // for this forest, its entities stay in the world undrawn.
        ForestView* area = WorldView::Instance() ? WorldView::Instance()->FindForestView(forest.get()) : nullptr;
        if (!area) continue;
        for (const auto& entity : forest->Entities()) area->CreateEntityView(entity);
    }
}

void SceneObjectLinker::LinkStaticEntities() {
    for (StaticEntityView* view : StaticEntityView::StaticEntityViews()) {
        std::shared_ptr<StaticEntity> entity;
        // The first entity with the view's guid is taken; a second one with the same guid is not
        // linked by this view.
        for (const auto& candidate : world.StaticEntities())
            if (candidate->ViewGuid == view->guid) {
                entity = candidate;
                break;
            }
        if (!entity) {
            // With neither a saved entity nor a type there is nothing to build from, so the view
            // stays without a model.
            if (!view->type) continue;
            // The guid is what ties the new entity to this view at the next load. The cast gives
            // null when the type makes something other than a static entity, and the view is then
            // passed over.
            entity = std::dynamic_pointer_cast<StaticEntity>(view->type->CreateEntity({0, 0}, view->guid));
            if (!entity) continue;
            // Through a reference, typeid names the object's actual class, so the log shows the
            // derived entity made by the type.
            const StaticEntity& made = *entity;
            engine::Log::Warning("A " + view->type->Name() + " view was found in the world which is not in the snapshot. Creating an " +
                                 ReadableTypeName(typeid(made).name()) + " entity.");
            world.AddStaticEntity(entity);
        }
        // The type set in the scene wins over the saved one, so a changed scene reaches old saves.
        // It is set before Initialize, which then runs with the final type.
        if (view->type) entity->SetType(view->type);
        entity->Initialize();
        view->LinkModel(entity);
    }
}

void SceneObjectLinker::LinkAchievements() {
    // Loops over a copy, as entries without a type are erased from the world's own list on the
    // way.
    const auto achievements = world.Achievements;
    for (const auto& achievement : achievements) {
        if (achievement && achievement->Type) {
            // Stopping first means that a type already listening is not started twice when the
            // world is linked again.
            achievement->Type->StopListening();
            achievement->Type->StartListening();
            continue;
        }
        auto& records = world.Achievements;
        // Erasing a single position needs a real hit. Each turn removes one equal entry, so with
        // two null entries the first turn erases one and the second still finds the other.
        records.erase(std::find(records.begin(), records.end(), achievement));
    }
}

void SceneObjectLinker::LinkRaids() {
    // Starts empty at each run, so no view from an earlier link is looked at by
    // DropRaidsWithoutView.
    linkedRaidViews.clear();
    for (RaidView* view : engine::Runtime::Current().FindObjectsOfType<RaidView>()) {
        linkedRaidViews.push_back(view);
        std::shared_ptr<Raid> raid;
        for (const auto& candidate : world.Raids)
            if (candidate && candidate->ViewGuid == view->Guid()) {
                raid = candidate;
                break;
            }
        if (!raid) {
            // A view without a saved raid makes its own. A saved raid is replaced when it does not
            // fit the view, and any raid is replaced when the view refuses the link, so a refused
            // saved raid loses its progress.
            raid = view->CreateRaid();
            world.Raids.push_back(raid);
        } else if (!view->Fits(*raid)) {
            raid = ReplaceRaid(raid, *view);
        }
        if (view->TryLinkModel(raid)) continue;
        // The second link of a fresh raid is trusted: it was made for this view.
        view->TryLinkModel(ReplaceRaid(raid, *view));
    }
}

// Pass a pointer held outside world.Raids, as LinkRaids does. A reference to an element of the
// list would point to another raid, or past the end, after the erase, and Dispose would then hit
// the wrong one.
std::shared_ptr<Raid> SceneObjectLinker::ReplaceRaid(const std::shared_ptr<Raid>& raid, const RaidView& view) {
    auto& raids = world.Raids;
    raids.erase(std::remove(raids.begin(), raids.end(), raid), raids.end());
    raid->Dispose();
    auto fresh = view.CreateRaid();
    raids.push_back(fresh);
    return fresh;
}

void SceneObjectLinker::DropRaidsWithoutView() {
    auto& raids = world.Raids;
    // Going backwards keeps the indices valid: erasing index 2 of 5 moves only 3 and 4, which were
    // already visited. Null entries count as not shown and are erased too.
    for (std::size_t i = raids.size(); i-- > 0;) {
        // A second saved raid of one view is never shown either.
        const bool shown = raids[i] && std::any_of(linkedRaidViews.begin(), linkedRaidViews.end(), [&](const RaidView* view) {
                               return view->Raid() == raids[i].get();
                           });
        if (shown) continue;
        if (raids[i]) raids[i]->Dispose();
        raids.erase(raids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SceneObjectLinker::RenewCompletedRaids() {
    // Read once, so all raids are judged against the same moment.
    const engine::DateTime now = world.ServerDate();
    for (const auto& raid : world.Raids)
        if (raid->IsDueForRenewal(now)) raid->Reset();
}

void SceneObjectLinker::DropStaticEntitiesWithoutView() {
    const auto entities = world.StaticEntities();
    for (std::size_t i = entities.size(); i-- > 0;) {
        // Views were linked in LinkStaticEntities, so an entity without one here matched no view
        // in the scenes.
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
    // From the back, so of several characters with one type the last in the list stays. With types
    // A, B, A the character at index 2 is kept and the one at index 0 removed.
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
    // A view that already stands for this type is left in place, so no second one is created.
    if (CharacterView::FindView(character->Type, false)) return;
    // A type drawn by no template stays a model only.
    if (character->Type->ViewTemplate.empty()) return;
    CharacterView::Create(character);
}

void SceneObjectLinker::RefreshFertilityDisplays() {
    for (const auto& forest : world.Forests())
        if (ForestView* view = ViewWithGuid(forest->Guid)) view->RefreshFertilityTilemap(true);
}

void SceneObjectLinker::InitializeQuests() {
    // Loops over a copy because quests are erased from the world's list meanwhile; the copied
    // pointers also keep a dropped quest alive until the loop ends.
    for (const std::shared_ptr<Quest>& quest : std::vector<std::shared_ptr<Quest>>(world.Quests)) {
        const QuestType* type = quest ? quest->QuestType : nullptr;
        // The test for a missing type must come first: it also covers a null quest, and the tests
        // after it use both pointers. One true condition is enough to drop the quest.
        const bool dropped = !type || type->CanBeAutoCompleted() || !type->IsAvailable() ||
                             !quest->HasSameRequirementsAtQuestType() || quest->IsRewardCollected;
        if (dropped)
            std::erase(world.Quests, quest);
        else
            quest->Initialize();
    }
}

void SceneObjectLinker::LinkDecorations() {
    // A copy again, since the erase below changes the world's list. It removes all equal entries
    // at once, so after the first null decoration the later ones find nothing left to erase.
    for (const std::shared_ptr<Decoration>& decoration : std::vector<std::shared_ptr<Decoration>>(world.Decorations)) {
        if (!decoration || !decoration->Type) {
            std::erase(world.Decorations, decoration);
            continue;
        }
        // A loaded decoration stands as a placed one: pickable on its layer,
        // and its spots offered to the characters.
        if (DecorationView* view = DecorationState::CreateView(*decoration)) {
            DecorationView::SetLayerOfTree(view->GetSceneObject(), DecorationView::DECORATION_LAYER);
            view->EnableCharacterSpots();
        }
    }
}

void SceneObjectLinker::InitializeAnimals() {
    // The view is optional: without it the start-up goes on and only a log line tells of it.
    if (AnimalFactsView* view = engine::Runtime::Current().FindObjectOfType<AnimalFactsView>()) view->Initialize();
    else engine::Log::Info("No AnimalFactsView in the scene: no animal group comes on by facts");
}

}  // namespace canopy
