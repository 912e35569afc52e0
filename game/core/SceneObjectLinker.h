#pragma once
// Binds the saved world to the loaded scenes at start-up: every model object
// gets its view, scene objects the save lacks get models, and saved records
// that no longer fit the scene are repaired or dropped, each with a log line.

namespace canopy {

class World;

class SceneObjectLinker {
public:
    explicit SceneObjectLinker(World& world) : world(world) {}

    void Link();

    void LinkForests();
    void UpdateFertility();
    void CreateGridEntityViews();
    void LinkStaticEntities();
    void DropStaticEntitiesWithoutView();
    void InitializeCharacters();
    void RefreshFertilityDisplays();

private:
    World& world;
};

}  // namespace canopy
