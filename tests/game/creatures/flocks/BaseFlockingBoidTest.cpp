// The flocking step: the sibling rule, the sampling limit, and the steps a
// boid must skip (no frame time, no heading to turn to).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseFlockingBoid.h"
#include "game/creatures/flocks/BaseFlockingBoidSettings.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace {

using canopy::BaseBoid;
using canopy::FlockGrid;
using engine::Vector3;

// Cruises by the flocking rule and records what it asked for.
class CruisingBoid : public canopy::BaseFlockingBoid {
public:
    using BaseFlockingBoid::BaseFlockingBoid;
    // These three fields hold the rule's own answer from the last step. They are copied before
    // fixedTarget can replace the heading, so a test can check the flocking rule apart from the
    // turn that follows it.
    Vector3 askedForward{0.0f};
    float askedVelocity = 0.0f;
    float askedThrust = 0.0f;
    // What ApplyBehaviour returns. With false the base step leaves the position alone, as for a
    // behaviour that places the boid itself.
    bool steers = true;

protected:
    bool ApplyBehaviour(float, Vector3& targetForward, float& targetVelocity, float& thrust) override {
        HandleCruising(targetForward, targetVelocity, thrust, *grid);
        askedForward = targetForward;
        askedVelocity = targetVelocity;
        askedThrust = thrust;
        if (fixedTarget) targetForward = *fixedTarget;
        return steers;
    }

public:
    // When set, it replaces only the heading handed back to the base step; velocity and thrust
    // still come from the cruising rule.
    std::optional<Vector3> fixedTarget;
};

class BaseFlockingBoidTest : public ::testing::Test {
protected:
    BaseFlockingBoidTest() {
        // The two accelerations differ so that the asked thrust tells which branch ran: 1 for
        // plain cruising, 3 for the sprint away from a sibling.
        settings.BaseVelocity = 0.5f;
        settings.BaseAcceleration = 1.0f;
        settings.SprintAcceleration = 3.0f;
    }
    CruisingBoid& Boid(const Vector3& at, const Vector3& heading = {0, 0, 1}) {
        // The boid keeps the raw grid pointer, so it must not be updated after the grid is
        // replaced. Each boid sits in its own unique_ptr, which keeps the returned reference valid
        // when the vector grows.
        boids.push_back(std::make_unique<CruisingBoid>(settings, &manager, grid.get(), std::span<canopy::BoidBoxCollider* const>{}, random));
        CruisingBoid& boid = *boids.back();
        boid.position = at;
        boid.SetHeading(heading);
        grid->Add(&boid);
        return boid;
    }

    canopy::BaseFlockingBoidSettings settings;
    engine::Random random{11};
    canopy::FlockGridManager manager;  // not in a scene: the boids only pass it on
    // Declared before the boids, so it is destroyed after them.
    std::unique_ptr<FlockGrid<BaseBoid>> grid = std::make_unique<FlockGrid<BaseBoid>>(20.0f);
    std::vector<std::unique_ptr<CruisingBoid>> boids;
};

TEST_F(BaseFlockingBoidTest, AloneItKeepsItsHeadingAtCruisingSpeed) {
    CruisingBoid& boid = Boid({1, 1, 1}, {1, 0, 0});
    boid.Update(0.1f, manager);
    EXPECT_NEAR(glm::distance(boid.askedForward, Vector3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(boid.askedVelocity, 0.5f);
    EXPECT_FLOAT_EQ(boid.askedThrust, 1.0f);
    EXPECT_GT(boid.position.x, 1.0f);
}

TEST_F(BaseFlockingBoidTest, SiblingsRepelAlignAndAttract) {
    struct Case {
        Vector3 sibling;
        Vector3 siblingHeading;
        float turnX;  // sign of the asked heading's x
        float thrust;
    };
    const Case cases[] = {
        {{0.3f, 0, 0.1f}, {0, 0, 1}, -1.0f, 3.0f},  // too close: away, sprinting
        {{0, 0, 1.5f}, {1, 0, 0}, 1.0f, 1.0f},      // ahead within align: its heading
        {{3, 0, 3}, {0, 0, 1}, 1.0f, 1.0f},         // ahead within attract: toward it
        {{-3, 0, -3}, {0, 0, 1}, 0.0f, 1.0f},       // behind: no pull
    };
    for (const Case& c : cases) {
        // The old boids go before the grid they point to, and the new grid holds no sibling from
        // the case before.
        boids.clear();
        grid = std::make_unique<FlockGrid<BaseBoid>>(20.0f);
        CruisingBoid& boid = Boid({0, 0, 0});
        Boid(c.sibling, c.siblingHeading);
        boid.Update(0.1f, manager);
        // Zero means no sideways pull. Otherwise only the sign counts: an asked x of -0.7 times a
        // turnX of -1 gives 0.7, which passes.
        if (c.turnX == 0.0f) EXPECT_NEAR(boid.askedForward.x, 0.0f, 1e-5f);
        else EXPECT_GT(boid.askedForward.x * c.turnX, 0.0f) << c.sibling.x;
        EXPECT_FLOAT_EQ(boid.askedThrust, c.thrust);
    }
}

TEST_F(BaseFlockingBoidTest, FarSiblingsUseUpTheSamplingLimit) {
    CruisingBoid& boid = Boid({0, 0, 0});
    // Twelve siblings in a row from x = -3 to 2.5, added first so that they are sampled before the
    // near ones and use up the limit.
    for (int i = 0; i < 12; ++i) Boid({0.5f * i - 3.0f, 0, 8.0f});  // beyond the attract radius
    Boid({0, 0, 0});                                                  // on top of it: never counts
    Boid({0.3f, 0, 0.1f});                                            // would repel
    boid.Update(0.1f, manager);
    // A thrust of 3 here would mean that the repelling sibling, added last, had been sampled after
    // all.
    EXPECT_FLOAT_EQ(boid.askedThrust, 1.0f);
    EXPECT_NEAR(boid.askedForward.x, 0.0f, 1e-5f);
}

TEST_F(BaseFlockingBoidTest, NoFrameTimeSkipsTheStep) {
    CruisingBoid& boid = Boid({1, 0, 1});
    boid.velocity = 1.0f;
    // Both rates are changes per second, so working them out with a frame time of zero would
    // divide by zero; hence the finite checks.
    for (const float dt : {0.0f, -0.1f}) {
        boid.Update(dt, manager);
        EXPECT_EQ(boid.position, Vector3(1, 0, 1));
        EXPECT_TRUE(std::isfinite(boid.angularVelocity) && std::isfinite(boid.acceleration));
    }
}

TEST_F(BaseFlockingBoidTest, NoHeadingOrAVerticalOneKeepsThePreviousHeading) {
    CruisingBoid& boid = Boid({1, 0, 1}, {1, 0, 0});
    // The zero vector has no direction, and the two vertical ones have no horizontal part to turn
    // toward, whatever their length.
    for (const Vector3 target : {Vector3(0.0f), Vector3(0, 1, 0), Vector3(0, -3, 0)}) {
        boid.fixedTarget = target;
        boid.Update(0.1f, manager);
        EXPECT_NEAR(glm::distance(boid.forward, Vector3(1, 0, 0)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(boid.up, Vector3(0, 1, 0)), 0.0f, 1e-5f);
    }
}

TEST_F(BaseFlockingBoidTest, TurnsAtMostItsTurnRate) {
    CruisingBoid& boid = Boid({0, 0, 0}, {0, 0, 1});
    boid.rndSteerSpeed = 90.0f;
    // The target is straight behind, a turn of 180 degrees, but 90 degrees a second for 0.5
    // seconds allows only 45.
    boid.fixedTarget = Vector3(0, 0, -1);
    boid.Update(0.5f, manager);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(boid.forward, Vector3(0, 0, 1)))), 45.0f, 0.01f);
    // 45 degrees in 0.5 seconds is a rate of 90. The sign is dropped because both ways round are
    // equally long.
    EXPECT_NEAR(std::abs(boid.angularVelocity), 90.0f, 0.05f);
}

TEST_F(BaseFlockingBoidTest, ABehaviourThatPlacesTheBoidItselfIsNotMoved) {
    CruisingBoid& boid = Boid({0, 0, 0});
    boid.steers = false;
    // At this speed a normal step of 0.1 seconds would move the boid, so an unchanged position
    // shows that the move was left out.
    boid.velocity = 1.0f;
    boid.Update(0.1f, manager);
    EXPECT_EQ(boid.position, Vector3(0.0f));
    EXPECT_FLOAT_EQ(boid.angularVelocity, 0.0f);
    EXPECT_FLOAT_EQ(boid.acceleration, 10.0f);  // from 0 before to the 1 the test set
}

}  // namespace
