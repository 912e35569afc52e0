#pragma once
// The customers standing at one order slot of an orderer building: small
// figures shown while the slot holds an order, eating for a while once it is
// filled, and leaving only when they are partly out of view. A tap on them
// while they hold an order and take taps opens it (OrderClickedSignal);
// otherwise it does nothing. The object carries a ClickerComponent (added when missing).
//
// Authored fields: "customers" (paths of the figures), "iconTarget" (where the
// order's icon and position point; the component's own object when unset).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class Order;

class OrdererCustomerComponent : public engine::Component {
public:
    static constexpr float EATING_SECONDS = 30.0f;
    // The eating bob: height and seconds of one rise.
    static constexpr float BOB_HEIGHT = 0.08f;
    static constexpr float BOB_SECONDS = 0.3f;

    // Whether the slot holds an order; written by the orderer view every frame.
    bool IsShowing = false;
    // False while the building is locked or under fog; written with IsShowing.
    bool TakesTaps = true;

    engine::SceneObject* IconTarget();
    void Setup(Order* slotOrder) { order = slotOrder; }
    Order* GetOrder() const { return order; }
    // Whether the figures are shown now.
    bool FiguresShown() const { return isShowing; }
    bool IsEating() const { return eatingReset.IsRunning(); }

    // The figures bob for EATING_SECONDS of real time, input not blocked.
    void PlayEatAnimation();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::vector<engine::Handle<engine::SceneObject>> customers;
    engine::Handle<engine::SceneObject> iconTarget;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void SetFiguresShown(bool shown);
    bool AnyRendererOutOfView() const;
    void CaptureRestingPositions();
    void StopBobbing();

    std::vector<engine::Vector3> restingPositions;
    std::vector<engine::Handle<engine::MeshRenderer>> renderers;
    bool isShowing = false;
    Order* order = nullptr;
    engine::ScopedConnection click;
    engine::RoutineHandle eatingReset;
};

}  // namespace canopy
