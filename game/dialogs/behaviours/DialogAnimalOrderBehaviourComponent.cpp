/*
 * Sends the camera to the entity of the front active order, and leaves it alone when the order,
 * its view or the camera is missing.
 */
#include "game/dialogs/behaviours/DialogAnimalOrderBehaviourComponent.h"

#include "game/economy/Order.h"
#include "game/views/JobEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

void DialogAnimalOrderBehaviourComponent::Trigger() {
    const World* world = World::Instance().get();
    if (!world || world->OrderManager.ActiveOrders.empty()) return;
    const std::shared_ptr<Order>& order = world->OrderManager.ActiveOrders.front();
    const JobEntityView* view = order ? EntityView::FindView(order->GetEntity()) : nullptr;
    CameraView* camera = CameraView::Instance();
    if (!view || !camera) return;
    camera->TweenTo(*view, 0.8f);
    // Zoom 0 is closer than the 0.25 that DialogCameraBehaviourComponent uses.
    camera->TweenZoom(0.0f, 1.0f);
}

}  // namespace canopy
