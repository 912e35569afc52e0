#pragma once
// Binds the saved world to the loaded scenes at start-up: every model object
// gets its view, scene objects the save lacks get models, and saved records
// that no longer fit the scene are repaired or dropped, each with a log line.

#include <memory>
#include <vector>

namespace canopy {

class Character;
class Forest;
class Raid;
class RaidView;
class World;

class SceneObjectLinker {
public:
    explicit SceneObjectLinker(World& world) : world(world) {}

    // The steps below, in this order. Features that bring more saved
    // records add their own step at their place: the fact collections
    // before the areas, the raids and achievements after
    // the static entities, the quests, notifications, decorations and the
    // animal display after the fertility display.
    void Link();

    // The player's stored sound switches (on when never stored) reach the
    // mix's global volumes before anything can sound.
    void ApplyAudioSettings();

    // Every achievement of the library gets its record, as the achievements
    // screen does once it exists: first of all, so that every achievement
    // counts from the first start.
    void CreateMissingAchievements();
    // Every fact collection of the library finds its record, or gets a new
    // one, each with an information line.
    void LinkFactCollections();

    // Each area gets its graph from its view and is reconciled with the
    // scene; an area without a view is dropped with an error.
    void LinkForests();
    // Part of LinkForests: saved grid entities whose type is gone.
    void DropGridEntitiesWithoutType(Forest& forest);
    void UpdateFertility();
    // A view from its type's template for every grid entity.
    void CreateGridEntityViews();
    // Every placed static entity view gets its saved entity (made anew, with
    // a warning, when the save lacks it), which takes the view's type.
    void LinkStaticEntities();
    // Every raid view gets its saved raid; a view the save lacks, or whose
    // saved raid no longer fits it, gets a new raid (without a word).
    void LinkRaids();
    // Saved raids whose view is gone (or that a second raid of the same view
    // shadows) are dropped, without a word.
    void DropRaidsWithoutView();
    // Completed raids of another local calendar date start afresh.
    void RenewCompletedRaids();
    // Saved static entities that no view shows are dropped, with a warning.
    void DropStaticEntitiesWithoutView();
    // Records whose type is gone are dropped; every other type listens
    // afresh and catches up with the world.
    void LinkAchievements();
    // Characters whose type is gone, or whose type a later character has
    // already, are dropped with a warning; the rest rebind their jobs and
    // get their views.
    void InitializeCharacters();
    void RefreshFertilityDisplays();
    // Saved quests whose type is gone, overtaken, unavailable, changed since
    // the save or already paid are dropped without a word; the rest start
    // listening again.
    void InitializeQuests();
    // Decorations whose type is gone are dropped without a word; the rest
    // get a copy of their type's view template at their saved pose.
    void LinkDecorations();
    // The ambient animal groups come on by the facts found (last: they read the linked world).
    void InitializeAnimals();
    // A view from the character type's template, unless the type has one.
    void CreateCharacterView(const std::shared_ptr<Character>& character);

private:
    // Replaces the raid in the world's list by a new one for the view.
    std::shared_ptr<Raid> ReplaceRaid(const std::shared_ptr<Raid>& raid, const RaidView& view);

    World& world;
    std::vector<const RaidView*> linkedRaidViews;
};

}  // namespace canopy
