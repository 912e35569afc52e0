/*
 * Shows and hides the figures at one order slot, passes on their taps and runs their eating bob.
 * Update compares the wanted state, IsShowing, with the current one, isShowing: figures appear at
 * once, but go only when one of the renderers gathered in Start is out of view. The bob rests on
 * the captured positions: PlayEatAnimation raises the figures from them, and StopBobbing puts the
 * figures back on them.
 */
#include "game/views/OrdererCustomerComponent.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/views/ClickerComponent.h"

namespace canopy {
namespace {

// The point must lie in front of the camera and within 0 to 1 on both axes, edges included: (0.5,
// 1.0) at z 3 is in view, (1.2, 0.5) is not, and z 0 fails whatever x and y are.
bool InViewOf(const engine::Camera& camera, const engine::Vector3& point) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(point);
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

}  // namespace

void OrdererCustomerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceList(fields, "customers", customers);
    context.ReferenceObject(fields, "iconTarget", iconTarget);
}

engine::SceneObject* OrdererCustomerComponent::IconTarget() {
    engine::SceneObject* target = iconTarget.Get();
    return target ? target : &GetSceneObject();
}

void OrdererCustomerComponent::Awake() {
    auto* clicker = GetSceneObject().GetComponent<ClickerComponent>();
    if (!clicker) clicker = GetSceneObject().AddComponent<ClickerComponent>();
    click = clicker->ClickSignal.Connect(this, &OrdererCustomerComponent::OnClicked);
}

void OrdererCustomerComponent::Start() {
    CaptureRestingPositions();
    for (const auto& handle : customers) {
        engine::SceneObject* figure = handle.Get();
        if (!figure) continue;
        std::vector<engine::MeshRenderer*> found;
        figure->GetComponentsInChildren(found, true);
        for (engine::MeshRenderer* renderer : found) renderers.emplace_back(renderer);
    }
    isShowing = true;
    SetFiguresShown(false);
}

void OrdererCustomerComponent::Update() {
    if (IsShowing && !isShowing) SetFiguresShown(true);
    // Guests of an emptied slot leave only where nobody watches them go.
    else if (!IsShowing && isShowing && AnyRendererOutOfView()) SetFiguresShown(false);
}

void OrdererCustomerComponent::SetFiguresShown(bool shown) {
    for (const auto& handle : customers)
        if (engine::SceneObject* figure = handle.Get()) figure->SetActive(shown);
    isShowing = shown;
}

// One renderer out of every camera's view is enough. The test takes its object's position, a
// single point and not the bounds, and a renderer that is gone counts as out of view.
bool OrdererCustomerComponent::AnyRendererOutOfView() const {
    const auto& cameras = GetRuntime().Rendering().Cameras();
    return std::any_of(renderers.begin(), renderers.end(), [&](const auto& handle) {
        const engine::MeshRenderer* renderer = handle.Get();
        if (!renderer) return true;
        const engine::Vector3 point = renderer->GetSceneObject().WorldPosition();
        return std::none_of(cameras.begin(), cameras.end(),
                            [&](const engine::Camera* camera) { return camera && InViewOf(*camera, point); });
    });
}

void OrdererCustomerComponent::OnClicked() {
    if (order && TakesTaps) EventBus::OrderClickedSignal.Dispatch(order);
}

// While the sizes match, the stored positions stay, so a second PlayEatAnimation in mid-bob does
// not take a raised position for the resting one. A missing figure still gets an entry, which
// keeps the indices of both lists in step.
void OrdererCustomerComponent::CaptureRestingPositions() {
    if (restingPositions.size() == customers.size()) return;
    restingPositions.clear();
    for (const auto& handle : customers) {
        const engine::SceneObject* figure = handle.Get();
        restingPositions.push_back(figure ? figure->localPosition : engine::Vector3(0.0f));
    }
}

void OrdererCustomerComponent::PlayEatAnimation() {
    // A reset still pending from an earlier call would cut the new bob short, so it is stopped
    // before anything else.
    RoutineHost::Stop(eatingReset);
    CaptureRestingPositions();
    StopBobbing();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (std::size_t i = 0; i < customers.size(); ++i) {
        engine::SceneObject* figure = customers[i].Get();
        if (!figure) continue;
        // A figure resting at y 1.0 swings between 1.0 and 1.08.
        const engine::Vector3 raised = restingPositions[i] + engine::Vector3(0.0f, BOB_HEIGHT, 0.0f);
        tweens.MoveLocal(figure, raised, BOB_SECONDS)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTimeMode(engine::TweenTime::Real)
            .SetTarget(figure);
    }
    eatingReset = RoutineHost::Delay(EATING_SECONDS, [this] { StopBobbing(); }, true);
}

void OrdererCustomerComponent::StopBobbing() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (std::size_t i = 0; i < customers.size() && i < restingPositions.size(); ++i) {
        engine::SceneObject* figure = customers[i].Get();
        if (!figure) continue;
        // The tween has to go before the position is restored, or it would move the figure away
        // again.
        tweens.KillTweensOf(*figure);
        figure->localPosition = restingPositions[i];
    }
}

void OrdererCustomerComponent::OnDestroy() {
    // The reset holds this component; it must not outlive it.
    RoutineHost::Stop(eatingReset);
    eatingReset = {};
    click.Reset();
}

}  // namespace canopy
