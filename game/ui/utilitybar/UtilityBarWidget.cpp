/*
 * Each frame compares the world's characters, job entities and raids with the buttons already
 * listed, adds and removes buttons to match, and refreshes those that stay. Awake has to run
 * before that, since it makes the three containers and connects the presses. The orderers behind
 * the restaurant and medicine buttons are looked up separately and held weakly, so their buttons
 * follow entities the world may drop. A press travels from a button's signal to its handler, which
 * picks a target and ends in MoveCameraTo, where the camera moves and CameraTargetSignal is sent.
 */
#include "game/ui/utilitybar/UtilityBarWidget.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/core/IListExtension.h"
#include "game/economy/Order.h"
#include "game/economy/OrdererEntity.h"
#include "game/raids/Raid.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/views/JobEntityView.h"
#include "game/views/OrdererEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// The entity's job target, when it has a view.
const engine::SceneObject* JobTargetOf(const JobEntity* entity) {
    // A null entity simply gives no target, so callers can pass on a failed cast or an empty
    // lookup unchecked.
    const JobEntityView* view = entity ? EntityView::FindView(entity) : nullptr;
    return view ? view->JobTarget() : nullptr;
}

// The job type must be flagged for the bar and the entity's view must be showing its job icon. An
// entity without a view does not qualify, whatever its job says.
bool QualifiesForJobButton(const JobEntity& entity) {
    const JobType* job = entity.AvailableJob();
    if (!job || !job->ShowInUtilityBar) return false;
    const JobEntityView* view = EntityView::HasView(&entity) ? EntityView::FindView(&entity) : nullptr;
    return view && view->ShowJobAvailableIcon();
}

// A null entity or one without an available job counts as group None, the same value a job type
// can carry itself.
JobType::UtilityBarGroups GroupOf(const JobEntity* entity) {
    const JobType* job = entity ? entity->AvailableJob() : nullptr;
    return job ? job->UtilityBarGroup : JobType::UtilityBarGroups::None;
}

// Completion is tested first, so a finished raid cannot get a new button even if its view is still
// unlocked.
bool QualifiesForRaidButton(const Raid& raid) {
    if (raid.IsCompleted()) return false;
    const RaidView* view = RaidView::FindView(&raid, false);
    return view && view->IsUnlocked();
}

}  // namespace

void UtilityBarWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "characterItemTemplate", characterItemTemplate);
    context.ReferenceComponent(fields, "jobItemTemplate", jobItemTemplate);
    context.ReferenceComponent(fields, "raidItemTemplate", raidItemTemplate);
    context.ReferenceComponent(fields, "worldOrderButton", worldOrderButton);
    context.ReferenceComponent(fields, "restaurantButton", restaurantButton);
    context.ReferenceComponent(fields, "medicineButton", medicineButton);
    context.ReferenceObject(fields, "column", column);
}

void UtilityBarWidget::Awake() {
    characterContainer = std::make_unique<CharacterContainer>(characterItemTemplate.Get());
    jobContainer = std::make_unique<JobContainer>(jobItemTemplate.Get());
    raidContainer = std::make_unique<RaidContainer>(raidItemTemplate.Get());
    clicks += characterContainer->ClickSignal.Connect(this, &UtilityBarWidget::OnCharacterClicked);
    clicks += jobContainer->ClickSignal.Connect(this, &UtilityBarWidget::OnJobClicked);
    clicks += raidContainer->ClickSignal.Connect(this, &UtilityBarWidget::OnRaidClicked);
    if (auto* button = worldOrderButton.Get()) clicks += button->ButtonClick.Connect([this](Order* const&) { OnWorldOrderClicked(); });
    // The orderers take copies of the handles filled by ReadFields, so the fields must be read
    // before Awake.
    restaurant.button = restaurantButton;
    medicine.button = medicineButton;
    for (Orderer* orderer : {&restaurant, &medicine}) {
        if (auto* button = orderer->button.Get()) {
            button->GetSceneObject().SetActive(false);
            // The lambda keeps a pointer to the restaurant or medicine member itself, so each
            // button advances its own order index.
            clicks += button->ButtonClick.Connect([this, orderer](OrdererEntity* const&) { OnOrdererClicked(*orderer); });
        }
    }
    if (auto* button = worldOrderButton.Get()) button->GetSceneObject().SetActive(false);
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &UtilityBarWidget::OnGameInitialized);
}

// Runs Initialize whatever the initialized flag says, so an orderer missing at the first frame
// gets a second lookup. Without a world nothing happens here, and Update initializes once there is
// one.
void UtilityBarWidget::OnGameInitialized() {
    if (const std::shared_ptr<World>& world = World::Instance()) Initialize(*world);
}

// The connections go before the containers, because OnJobClicked uses jobContainer without a check
// and must not be reached once it is reset.
void UtilityBarWidget::OnDestroy() {
    gameInitialized.Reset();
    clicks.Reset();
    characterContainer.reset();
    jobContainer.reset();
    raidContainer.reset();
}

void UtilityBarWidget::Initialize(const World& world) {
    // Set even when an orderer is not found, so Update does not repeat the search every frame.
    initialized = true;
    FindOrderer(world, RESTAURANT_ORDERER_GUID, "restaurant", restaurant);
    FindOrderer(world, MEDICINE_ORDERER_GUID, "medicine hut", medicine);
}

void UtilityBarWidget::FindOrderer(const World& world, const char* viewGuid, const char* name, Orderer& orderer) {
    const auto& entities = world.StaticEntities();
    const auto found = std::find_if(entities.begin(), entities.end(),
                                    [&](const auto& entity) { return entity && entity->ViewGuid == viewGuid; });
    // An entity with the right guid but another type fails the cast and is treated like a missing
    // one.
    auto entity = found == entities.end() ? nullptr : std::dynamic_pointer_cast<OrdererEntity>(*found);
    if (!entity) {
        // The lookup can run more than once, and this flag keeps it to one warning per orderer.
        if (!orderer.missingLogged)
            engine::Log::Warning(std::string("Utility bar: the world has no ") + name + " orderer, its button stays hidden");
        orderer.missingLogged = true;
        return;
    }
    orderer.entity = entity;
    if (auto* button = orderer.button.Get()) button->Setup(entity.get());
}

void UtilityBarWidget::Update() {
    const std::shared_ptr<World>& world = World::Instance();
    const HUDScreen* hud = HUDScreen::Existing();
    // Comes before the early return, so the column is also hidden when there is no world. The
    // lists below go on updating while the HUD is hidden.
    if (engine::SceneObject* shown = column.Get()) shown->SetActive(world && hud && hud->IsShowing());
    if (!world) return;
    if (!initialized) Initialize(*world);
    const std::vector<JobEntity*> entities = world->Entities();
    // One snapshot serves both the grouping and the refresh of the job buttons. It holds
    // addresses, so a button can ask whether its entity still exists without reading through the
    // pointer.
    const std::unordered_set<const JobEntity*> live(entities.begin(), entities.end());
    UpdateCharacters(*world);
    UpdateJobs(*world, entities, live);
    UpdateRaids(*world);
    UpdateOrderer(medicine);
    UpdateOrderer(restaurant);
    UpdateWorldOrders(*world);
}

// A button exists while the character holds a job: taking one creates it, losing it removes it.
// The addresses seen on the way are collected for the second pass, which handles characters no
// longer in the world.
void UtilityBarWidget::UpdateCharacters(const World& world) {
    std::unordered_set<const Character*> inWorld;
    for (const auto& held : world.Characters()) {
        Character* character = held.get();
        inWorld.insert(character);
        const bool listed = characterContainer->ContainsItem(character);
        if (character->Job && !listed) characterContainer->CreateItem(character);
        if (!character->Job && listed) characterContainer->DestroyItem(character);
    }
    // A character that left the world takes its button along.
    for (UtilityBarWidgetCharacterItem* item : std::vector(characterContainer->Items())) {
        // Data may point to a character that is gone, so only its address is compared here.
        // Refresh reads through it and therefore runs only for characters still in the world.
        if (!inWorld.contains(item->Data))
            characterContainer->DestroyItem(item, true);
        else
            item->Refresh();
    }
}

// The first qualifying entity of a group without a button creates one, and later ones join it.
// With A, B and C in one group, A makes the button and B and C are added to it. All three are
// offered again next frame, which changes nothing because AddGroupedJobEntity skips entities it
// already has.
void UtilityBarWidget::UpdateJobs(const World& world, const std::vector<JobEntity*>& entities,
                                  const std::unordered_set<const JobEntity*>& live) {
    for (JobEntity* entity : entities) {
        if (!QualifiesForJobButton(*entity)) continue;
        const auto& items = jobContainer->Items();
        const auto group = std::find_if(items.begin(), items.end(), [&](const UtilityBarWidgetJobItem* item) {
            // The live test must come first, as GroupOf reads the entity and the button's own one
            // may be gone.
            return live.contains(item->Data) && GroupOf(item->Data) == GroupOf(entity);
        });
        if (group == items.end())
            jobContainer->CreateItem(entity);
        else
            (*group)->AddGroupedJobEntity(entity);
    }
    // Refresh may dispose the item, so the loop runs over a copy of the list.
    for (UtilityBarWidgetJobItem* item : std::vector(jobContainer->Items())) item->Refresh(live, world.Inventory);
}

void UtilityBarWidget::UpdateRaids(const World& world) {
    std::unordered_set<const Raid*> inWorld;
    for (const auto& raid : world.Raids) {
        inWorld.insert(raid.get());
        // These conditions matter only for creating a button. An existing one stays until its raid
        // is completed, which its Refresh handles, or leaves the world.
        if (raid && QualifiesForRaidButton(*raid) && !raidContainer->ContainsItem(raid.get()))
            raidContainer->CreateItem(raid.get());
    }
    for (UtilityBarWidgetRaidItem* item : std::vector(raidContainer->Items())) {
        if (!inWorld.contains(item->Data))
            raidContainer->DestroyItem(item, true);
        else
            item->Refresh();
    }
}

void UtilityBarWidget::UpdateOrderer(Orderer& orderer) {
    UtilityBarWidgetOrdererItem* button = orderer.button.Get();
    if (!button) return;
    const std::shared_ptr<OrdererEntity> entity = orderer.entity.lock();
    button->GetSceneObject().SetActive(entity && !entity->Orders().empty());
    // The button was set up with a raw pointer to the entity, so it is refreshed only while the
    // weak reference still locks.
    if (entity) button->Refresh();
}

void UtilityBarWidget::UpdateWorldOrders(const World& world) {
    UtilityBarWidgetWorldOrderItem* button = worldOrderButton.Get();
    if (!button) return;
    button->GetSceneObject().SetActive(!world.OrderManager.ActiveOrders.empty());
    button->Refresh(world.OrderManager.ActiveOrders);
}

// Follows the character to its job, the job's entity and that entity's view. If a link is missing
// the press does nothing, and the sound stays silent too.
void UtilityBarWidget::OnCharacterClicked(Character* const& character) {
    const JobEntity* entity = character && character->Job ? character->Job->GetJobEntity() : nullptr;
    const engine::SceneObject* target = JobTargetOf(entity);
    if (!target) return;
    if (character->Type) AudioMiddleware::PlayOneShot(character->Type->SoundpathDialog, engine::Vector3(0.0f));
    MoveCameraTo(target->WorldPosition());
}

void UtilityBarWidget::OnJobClicked(JobEntity* const& entity) {
    UtilityBarWidgetJobItem* item = jobContainer->GetItem(entity);
    if (!item) return;
    const JobEntity* target = IListExtension::GetAtIndex(item->GroupJobEntities(), item->SelectedIndex, true);
    // Advances even if the chosen entity has no view to move to, so such an entity does not hold
    // up the cycle. The index is not reset here when it passes the end of the group; wrapping is
    // left to GetAtIndex.
    ++item->SelectedIndex;
    MoveCameraTo(target);
}

void UtilityBarWidget::OnRaidClicked(Raid* const& raid) {
    if (!raid) return;
    // A started raid points at its active node when that node has a view; otherwise the raid's own
    // view is used. The choice depends on the view alone, so a node view without an icon target
    // does not fall back to the raid.
    const RaidNodeView* nodeView = raid->IsStarted() && raid->ActiveNode() ? RaidNodeView::FindView(raid->ActiveNode()) : nullptr;
    const RaidView* raidView = nodeView ? nullptr : RaidView::FindView(raid);
    const engine::SceneObject* target = nodeView ? nodeView->WorldIconTarget() : raidView ? raidView->WorldIconTarget() : nullptr;
    if (target) MoveCameraTo(target->WorldPosition());
}

void UtilityBarWidget::OnWorldOrderClicked() {
    const std::shared_ptr<World>& world = World::Instance();
    if (!world) return;
    const std::shared_ptr<Order> order = IListExtension::GetAtIndex(world->OrderManager.ActiveOrders, worldOrderIndex, true);
    if (!order) return;
    ++worldOrderIndex;
    // An order whose entity is not a JobEntity gives null here and moves nothing, but the index
    // has already advanced, so the next press tries the next order.
    MoveCameraTo(dynamic_cast<const JobEntity*>(order->GetEntity()));
}

void UtilityBarWidget::OnOrdererClicked(Orderer& orderer) {
    const std::shared_ptr<OrdererEntity> entity = orderer.entity.lock();
    const std::shared_ptr<Order> order = entity ? IListExtension::GetAtIndex(entity->Orders(), orderer.orderIndex, true) : nullptr;
    const auto* view = order ? dynamic_cast<const OrdererEntityView*>(EntityView::FindView(entity.get())) : nullptr;
    // A view is only looked up for an existing order, so this one check also covers a lost entity
    // and an empty order list. The index stays put in those cases.
    if (!view) return;
    ++orderer.orderIndex;
    MoveCameraTo(view->GetOrderPosition(*order));
}

void UtilityBarWidget::MoveCameraTo(const JobEntity* entity) {
    if (const engine::SceneObject* target = JobTargetOf(entity)) MoveCameraTo(target->WorldPosition());
}

void UtilityBarWidget::MoveCameraTo(const engine::Vector3& target) {
    if (CameraView::Exists()) {
        CameraView* camera = CameraView::Instance();
        camera->TweenTo(target, CAMERA_TIME);
        camera->TweenZoom(CAMERA_ZOOM, 1.0f);
    }
    // Sent even when there is no camera view, so listeners learn the target either way.
    CameraTargetSignal.Dispatch(target);
}

}  // namespace canopy
