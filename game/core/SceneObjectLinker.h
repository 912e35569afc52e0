#pragma once
// Binds the saved world to the loaded scenes at start-up: every model object
// gets its view, scene objects the save lacks get models, and saved records
// that no longer fit the scene are repaired or dropped, each with a log line.

#include <memory>

namespace canopy {

class Character;
class Forest;
class World;

class SceneObjectLinker {
public:
    explicit SceneObjectLinker(World& world) : world(world) {}

    // The steps below, in this order. Features that bring more saved
    // records add their own step at their place: the audio settings and the
    // fact collections before the areas, the raids and achievements after
    // the static entities, the quests, notifications, decorations and the
    // animal display after the fertility display.
    void Link();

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
    // Saved static entities that no view shows are dropped, with a warning.
    void DropStaticEntitiesWithoutView();
    // Characters whose type is gone, or whose type a later character has
    // already, are dropped with a warning; the rest rebind their jobs and
    // get their views.
    void InitializeCharacters();
    void RefreshFertilityDisplays();
    // A view from the character type's template, unless the type has one.
    void CreateCharacterView(const std::shared_ptr<Character>& character);

private:
    World& world;
};

}  // namespace canopy
