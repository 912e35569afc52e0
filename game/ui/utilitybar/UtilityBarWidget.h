#pragma once
// The utility bar: a column of round buttons at the screen's left edge that
// points at what waits for the player. Characters at work, jobs waiting by
// group and unlocked raids live in three lists rebuilt from the model every
// frame; the restaurant, the medicine hut and the animals' orders have one
// button each, shown while they have orders. A press moves the camera to
// the next target of that button, cycling; a press that finds no target
// (its list emptied since the last frame) is ignored. The bar shows while
// the HUD shows.
//
// Authored: characterItemTemplate, jobItemTemplate, raidItemTemplate,
// restaurantButton, medicineButton, worldOrderButton (paths below the
// bar), column (the node shown with the HUD).

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/utilitybar/UtilityBarWidgetCharacterItem.h"
#include "game/ui/utilitybar/UtilityBarWidgetJobItem.h"
#include "game/ui/utilitybar/UtilityBarWidgetOrdererItem.h"
#include "game/ui/utilitybar/UtilityBarWidgetRaidItem.h"
#include "game/ui/utilitybar/UtilityBarWidgetWorldOrderItem.h"

namespace canopy {

class World;

class UtilityBarWidget : public engine::Component {
public:
    static constexpr const char* RESTAURANT_ORDERER_GUID = "2136d2d9-8857-4618-92d5-9326927642d8";
    static constexpr const char* MEDICINE_ORDERER_GUID = "cdb50441-055c-4862-b796-628cc812d8f7";
    static constexpr float CAMERA_TIME = 0.8f;
    static constexpr float CAMERA_ZOOM = 0.25f;

    using CharacterContainer = AnimatedButtonContainer<UtilityBarWidgetCharacterItem, Character*>;
    using JobContainer = AnimatedButtonContainer<UtilityBarWidgetJobItem, JobEntity*>;
    using RaidContainer = AnimatedButtonContainer<UtilityBarWidgetRaidItem, Raid*>;

    // Each press's target, as the camera starts moving to it.
    Signal<engine::Vector3> CameraTargetSignal;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    const CharacterContainer* Characters() const { return characterContainer.get(); }
    const JobContainer* Jobs() const { return jobContainer.get(); }
    const RaidContainer* Raids() const { return raidContainer.get(); }
    UtilityBarWidgetOrdererItem* RestaurantButton() const { return restaurantButton.Get(); }
    UtilityBarWidgetOrdererItem* MedicineButton() const { return medicineButton.Get(); }
    UtilityBarWidgetWorldOrderItem* WorldOrderButton() const { return worldOrderButton.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Orderer {
        engine::Handle<UtilityBarWidgetOrdererItem> button;
        std::weak_ptr<OrdererEntity> entity;
        int orderIndex = 0;
        bool missingLogged = false;
    };

    // At the first frame with a world, and again once the game is linked
    // (which may add static entities a save lacked): the orderers.
    void Initialize(const World& world);
    static void FindOrderer(const World& world, const char* viewGuid, const char* name, Orderer& orderer);
    void OnGameInitialized();
    void UpdateCharacters(const World& world);
    void UpdateJobs(const World& world, const std::vector<JobEntity*>& entities,
                    const std::unordered_set<const JobEntity*>& live);
    void UpdateRaids(const World& world);
    static void UpdateOrderer(Orderer& orderer);
    void UpdateWorldOrders(const World& world);

    void OnCharacterClicked(Character* const& character);
    void OnJobClicked(JobEntity* const& entity);
    void OnRaidClicked(Raid* const& raid);
    void OnWorldOrderClicked();
    void OnOrdererClicked(Orderer& orderer);
    void MoveCameraTo(const engine::Vector3& target);
    void MoveCameraTo(const JobEntity* entity);

    engine::Handle<UtilityBarWidgetCharacterItem> characterItemTemplate;
    engine::Handle<UtilityBarWidgetJobItem> jobItemTemplate;
    engine::Handle<UtilityBarWidgetRaidItem> raidItemTemplate;
    engine::Handle<UtilityBarWidgetWorldOrderItem> worldOrderButton;
    engine::Handle<UtilityBarWidgetOrdererItem> restaurantButton;
    engine::Handle<UtilityBarWidgetOrdererItem> medicineButton;
    engine::Handle<engine::SceneObject> column;
    std::unique_ptr<CharacterContainer> characterContainer;
    std::unique_ptr<JobContainer> jobContainer;
    std::unique_ptr<RaidContainer> raidContainer;
    Orderer restaurant;
    Orderer medicine;
    int worldOrderIndex = 0;
    bool initialized = false;
    engine::ConnectionGroup clicks;
    engine::ScopedConnection gameInitialized;
};

}  // namespace canopy
