/*
 * Owns the icons over the world through one container per kind, plus a shared list of plain
 * pointers used for the visibility mask and the drawing order. Creating goes through the container
 * and then Register; destroying takes the icon off the list before the container drops it. Order
 * icons are driven from here by the world's order signals, the others by callers. Each frame the
 * layer is scaled in the update, and the late pass sorts the icons if any were added.
 */
#include "game/ui/worldicons/WorldIconScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/views/EntityView.h"
#include "game/ui/worldicons/WorldIconScale.h"
#include "game/views/JobEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

void WorldIconScreen::BindNodes(engine::UiBinder& bind) {
    iconsContainer = bind.Node("Icons");
    genericWorldIconTemplate = bind.Get<GenericWorldIcon>("Icons/GenericIcon");
    jobStatusWorldIconTemplate = bind.Get<JobStatusWorldIcon>("Icons/JobStatusIcon");
    orderWorldIconTemplate = bind.Get<OrderWorldIcon>("Icons/OrderIcon");
    raidNodeWorldIcon = bind.Get<RaidNodeWorldIcon>("Icons/RaidNodeIcon");
    raidWorldIconTemplate = bind.Get<RaidWorldIcon>("Icons/RaidIcon");
    waterIconTemplate = bind.Get<WaterWorldIcon>("Icons/WaterIcon");
}

void WorldIconScreen::Awake() {
    // The first overlay to awake becomes the current one, and a second does not displace it while
    // it lives.
    if (!current.Get()) current = this;
    AbstractScreen<WorldIconScreen>::Awake();
    // The containers take their templates here, so the handles from BindNodes must be filled by
    // the end of the base Awake.
    genericIconContainer.emplace(genericWorldIconTemplate.Get());
    jobStatusIconContainer.emplace(jobStatusWorldIconTemplate.Get());
    orderWorldIconContainer.emplace(orderWorldIconTemplate.Get());
    raidNodeWorldIconContainer.emplace(raidNodeWorldIcon.Get());
    raidWorldIconContainer.emplace(raidWorldIconTemplate.Get());
    waterWorldIconContainer.emplace(waterIconTemplate.Get());
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &WorldIconScreen::OnGameInitialized);
}

void WorldIconScreen::OnDestroy() {
    AbstractScreen<WorldIconScreen>::OnDestroy();
    gameInitialized.Reset();
    orderChanges.Reset();
    // Only the overlay that is current clears the handle, so destroying another one leaves it
    // alone.
    if (current.Get() == this) current = nullptr;
}

void WorldIconScreen::ScaleIconsToZoom() {
    engine::SceneObject* icons = iconsContainer.Get();
    const CameraView* rig = CameraView::Exists() ? CameraView::Instance() : nullptr;
    if (!icons || !rig) return;
    const float scale = WorldIconScale::At(rig->ZoomDistance(), rig->DefaultZoomDistance());
    // An unchanged zoom ends here, which spares the layout work below on most frames with a still
    // camera.
    if (icons->localScale == engine::Vector3(scale, scale, 1.0f)) return;
    icons->localScale = engine::Vector3(scale, scale, 1.0f);
    // The icons place themselves in this frame's late pass, against the
    // layer's rectangle: it must be the scaled one already.
    auto* rect = icons->GetComponent<engine::RectTransform>();
    const auto* screen = GetSceneObject().GetComponent<engine::RectTransform>();
    if (rect && screen) rect->Place(screen->LocalRect(), screen->ScreenOrigin(), screen->ScreenScale());
}

void WorldIconScreen::UpdateIconVisibilty(WorldIconType visibleIconTypes) {
    VisibleIcons = visibleIconTypes;
    for (IWorldIcon* icon : allIcons) icon->UpdateIconVisibility(visibleIconTypes);
}

// Applies the current mask before returning the icon, so it does not show in a state that hides
// its kind. The search keeps an icon that is handed over twice from being listed twice. Null
// passes through, so callers get null when there is no container or no icon.
template <class I> I* WorldIconScreen::Register(I* icon) {
    if (!icon) return nullptr;
    iconsNeedReordening = true;
    icon->UpdateIconVisibility(VisibleIcons);
    if (std::find(allIcons.begin(), allIcons.end(), icon) == allIcons.end()) allIcons.push_back(icon);
    return icon;
}

void WorldIconScreen::Unregister(IWorldIcon* icon) { std::erase(allIcons, icon); }

// The container exists only after Awake; a call before that gives null. The other create methods
// work the same way.
GenericWorldIcon* WorldIconScreen::CreateGenericIcon(const GenericWorldIcon::Icon& record) {
    return Register(genericIconContainer ? genericIconContainer->CreateItem(record) : nullptr);
}

JobStatusWorldIcon* WorldIconScreen::CreateJobStatusIcon(JobEntityView* view) {
    return Register(jobStatusIconContainer ? jobStatusIconContainer->CreateItem(view) : nullptr);
}

OrderWorldIcon* WorldIconScreen::CreateOrderIcon(Order* order) {
    return Register(orderWorldIconContainer ? orderWorldIconContainer->CreateItem(order) : nullptr);
}

RaidNodeWorldIcon* WorldIconScreen::CreateRaidNodeIcon(RaidNodeView* view) {
    return Register(raidNodeWorldIconContainer ? raidNodeWorldIconContainer->CreateItem(view) : nullptr);
}

RaidWorldIcon* WorldIconScreen::CreateRaidIcon(RaidView* view) {
    return Register(raidWorldIconContainer ? raidWorldIconContainer->CreateItem(view) : nullptr);
}

WaterWorldIcon* WorldIconScreen::CreateWateringIcon(TreeEntity* tree) {
    return Register(waterWorldIconContainer ? waterWorldIconContainer->CreateItem(tree) : nullptr);
}

void WorldIconScreen::DestroyGenericIcon(GenericWorldIcon* icon) {
    if (!icon || !genericIconContainer) return;
    // Off the list first: it holds plain pointers, and the next mask change or sort would
    // otherwise reach a destroyed icon. The destroy methods below keep the same order.
    Unregister(icon);
    genericIconContainer->DestroyItem(icon, true);
}

void WorldIconScreen::DestroyJobStatusIcon(JobStatusWorldIcon* icon) {
    if (!icon || !jobStatusIconContainer) return;
    Unregister(icon);
    jobStatusIconContainer->DestroyItem(icon, true);
}

void WorldIconScreen::DestroyRaidNodeIcon(RaidNodeWorldIcon* icon) {
    if (!icon || !raidNodeWorldIconContainer) return;
    Unregister(icon);
    raidNodeWorldIconContainer->DestroyItem(icon, true);
}

void WorldIconScreen::DestroyRaidIcon(RaidWorldIcon* icon) {
    if (!icon || !raidWorldIconContainer) return;
    Unregister(icon);
    raidWorldIconContainer->DestroyItem(icon, true);
}

void WorldIconScreen::DestroyWateringIcon(WaterWorldIcon* icon) {
    if (!icon || !waterWorldIconContainer) return;
    Unregister(icon);
    waterWorldIconContainer->DestroyItem(icon, true);
}

// Callers know the order, not its icon, so the icon is found by its Data among the order icons of
// the mixed list. The container is asked to drop the order even if no listed icon matched.
void WorldIconScreen::DestroyOrderIcon(Order* order) {
    if (!orderWorldIconContainer) return;
    const auto found = std::find_if(allIcons.begin(), allIcons.end(), [order](IWorldIcon* icon) {
        const auto* orderIcon = dynamic_cast<OrderWorldIcon*>(icon);
        return orderIcon && orderIcon->Data == order;
    });
    if (found != allIcons.end()) allIcons.erase(found);
    orderWorldIconContainer->DestroyItem(order);
}

void WorldIconScreen::ReorderIconsIfNeeded() {
    if (!iconsNeedReordening) return;
    // Targets with a larger z come first: z values 5, 2 and 9 become 9, 5, 2 with sibling indexes
    // 0, 1, 2. The stable sort keeps icons at equal depth in their former order, so they do not
    // swap. The list itself is rearranged, which AllIcons shows. Targets that move later are not
    // sorted again until the flag is next set.
    std::stable_sort(allIcons.begin(), allIcons.end(), [](IWorldIcon* a, IWorldIcon* b) {
        return a->GetTargetPosition().z > b->GetTargetPosition().z;
    });
    for (std::size_t i = 0; i < allIcons.size(); ++i) allIcons[i]->IconObject().SetSiblingIndex(static_cast<int>(i));
    iconsNeedReordening = false;
}

void WorldIconScreen::OnGameInitialized() {
    // Drops the signals of the world heard before, so a second initialization does not handle each
    // order twice.
    orderChanges.Reset();
    const std::shared_ptr<World>& world = World::Instance();
    if (!world) return;
    orderChanges += world->OrderManager.OrderCreatedSignal.Connect(this, &WorldIconScreen::OnOrderCreated);
    orderChanges += world->OrderManager.OrderRemovedSignal.Connect(this, &WorldIconScreen::OnOrderRemoved);
    // Orders already active sent their signal before this overlay was listening, so their icons
    // are made here.
    for (const std::shared_ptr<Order>& order : world->OrderManager.ActiveOrders) CreateOrderWorldIcon(order.get());
}

void WorldIconScreen::CreateOrderWorldIcon(Order* order) {
    OrderWorldIcon* icon = CreateOrderIcon(order);
    if (!icon) return;
    const JobEntityView* view = order ? EntityView::FindView(order->GetEntity()) : nullptr;
    // Register ran before the icon had its target. The sort waits for the late pass, so it already
    // uses this position.
    icon->SetPosition(view ? view->JobTarget() : nullptr);
    // An order that already has a click listener gets no second one, so one click is dispatched
    // once.
    const auto previous = std::find_if(orderClicks.begin(), orderClicks.end(), [order](const auto& e) { return e.first == order; });
    if (previous == orderClicks.end())
        orderClicks.emplace_back(order, icon->ButtonClick.Connect([](Order* const& clicked) { EventBus::OrderClickedSignal.Dispatch(clicked); }));
    iconsNeedReordening = true;
}

void WorldIconScreen::OnOrderRemoved(Order* order) {
    const auto click = std::find_if(orderClicks.begin(), orderClicks.end(), [order](const auto& e) { return e.first == order; });
    // Erasing the entry also ends its scoped connection. A leftover entry would make
    // CreateOrderWorldIcon skip the listener for a later order at the same address.
    if (click != orderClicks.end()) orderClicks.erase(click);
    DestroyOrderIcon(order);
}

}  // namespace canopy
