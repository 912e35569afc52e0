/*
 * Drives particle systems by hand and checks two results: the particle list itself and the draws
 * that a rendered frame makes from it. Particles are edited by copying them out with GetParticles,
 * changing the copy and handing it back through SetParticles; edits to the copy do nothing until
 * then. Tests that look at draws place a camera before asking for a frame, because they read the
 * view at index 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;
using engine::Vector4;
using render_test::RenderFixture;

// Continuous emission is switched off so that particle counts follow from explicit Emit calls
// alone; a test that wants a steady stream sets the rate again.
ParticleSystem* AddSystem(RenderFixture& f, const Vector3& position) {
    auto* system = f.Object("Sparks", position)->AddComponent<ParticleSystem>();
    system->emissionRate = 0.0f;
    return system;
}

TEST(ParticleSystemTest, EmitsAtItsRateAndDropsParticlesWhenTheirLifetimeEnds) {
    RenderFixture f;
    auto* system = AddSystem(f, {2.0f, 1.0f, 3.0f});
    system->emissionRate = 10.0f;
    system->lifetime = 1.0f;
    system->speed = 2.0f;
    system->spreadAngle = 0.0f;
    EXPECT_TRUE(system->IsEmitting()) << "plays on awake";

    // Half a second at 10 particles a second gives 5, and none has yet reached its lifetime of 1
    // s.
    for (int i = 0; i < 5; ++i) system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5u);
    // Straight up from where the system stands, at its speed.
    for (const auto& p : system->Particles()) {
        EXPECT_NEAR(p.velocity.y, 2.0f, 1e-5f);
        EXPECT_NEAR(p.position.x, 2.0f, 1e-5f);
        EXPECT_NEAR(p.position.z, 3.0f, 1e-5f);
        EXPECT_GE(p.position.y, 1.0f);
    }

    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // The particles are about 0.4, 0.3, 0.2, 0.1 and 0 s old here. After 0.65 s the first is at
    // 1.05 s and past its lifetime, while the second is at 0.95 s and stays.
    system->Simulate(0.65f);
    EXPECT_EQ(system->ParticleCount(), 4u) << "the oldest ran out; no new ones";
    // Even the youngest is now 1.15 s old, so the stopped system runs empty.
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 0u);

    system->Play();
    // Emit adds its particles at once, with no Simulate step in between.
    system->Emit(3);
    EXPECT_EQ(system->ParticleCount(), 3u);
    // With true, Stop also removes the living particles; the plain Stop above let them run out
    // their time.
    system->Stop(true);
    EXPECT_EQ(system->ParticleCount(), 0u);
}

TEST(ParticleSystemTest, ParticlesWrittenBackAreTheOnesThatMoveOn) {
    RenderFixture f;
    auto* system = AddSystem(f, {0.0f, 0.0f, 0.0f});
    system->gravity = Vector3(0.0f, -10.0f, 0.0f);
    system->Emit(4);

    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 4u);
    // Each particle gets its index as x, so a survivor can be matched to the one written. The last
    // has less time left than the coming step of 0.1 s takes.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = Vector3(static_cast<float>(i), 5.0f, 0.0f);
        particles[i].velocity = Vector3(1.0f, 0.0f, 0.0f);
        particles[i].color = Vector4(1.0f, 0.0f, 0.0f, 1.0f);
        particles[i].size = 0.5f;
        particles[i].remainingLifetime = i == 3 ? 0.05f : 2.0f;
    }
    system->SetParticles(particles);
    system->Simulate(0.1f);

    std::vector<ParticleSystem::Particle> moved;
    ASSERT_EQ(system->GetParticles(moved), 3u) << "the one with 0.05 s left is gone";
    // Survivors keep their order, so index i still stands for the particle written at x = i, now
    // moved on by 1.0 * 0.1.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_NEAR(moved[i].position.x, static_cast<float>(i) + 0.1f, 1e-5f);
        // Velocity changes first, from 0 to -10 * 0.1 = -1, and the position then moves by -1 *
        // 0.1 to 4.9. Moving before applying gravity would leave y at 5.
        EXPECT_NEAR(moved[i].position.y, 5.0f - 0.1f * 0.1f * 10.0f, 1e-5f) << "gravity, then velocity";
        EXPECT_NEAR(moved[i].velocity.y, -1.0f, 1e-5f);
        EXPECT_EQ(moved[i].color, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(moved[i].size, 0.5f);
        EXPECT_NEAR(moved[i].remainingLifetime, 1.9f, 1e-5f);
    }

    // The cap holds for written particles too.
    system->maxParticles = 2;
    system->SetParticles(particles);
    EXPECT_EQ(system->ParticleCount(), 2u);
    // The system is already at its cap of 2, so emitting more adds nothing.
    system->Emit(5);
    EXPECT_EQ(system->ParticleCount(), 2u);
}

TEST(ParticleSystemTest, DrawnAsOneInstancedBatchFacingTheCamera) {
    RenderFixture f;
    engine::Camera* camera = f.AddCamera({0.0f, 6.0f, -6.0f}, 45.0f);
    auto* a = AddSystem(f, {0.0f, 0.0f, 0.0f});
    auto* b = AddSystem(f, {3.0f, 0.0f, 0.0f});
    // Fading would change the alpha of the colour that is compared exactly below.
    a->fadeOut = b->fadeOut = false;
    a->Emit(6);
    b->Emit(4);
    std::vector<ParticleSystem::Particle> particles;
    a->GetParticles(particles);
    // One particle is marked with a colour and size of its own, so that it can be recognised among
    // the ten instances.
    particles[0].color = Vector4(0.0f, 1.0f, 0.0f, 1.0f);
    particles[0].size = 2.0f;
    particles[0].position = Vector3(0.0f, 0.0f, 0.0f);
    a->SetParticles(particles);

    const auto& draws = f.Frame().views.at(0).draws;
    ASSERT_EQ(draws.size(), 1u) << "both systems share the quad and the particle material";
    EXPECT_EQ(draws[0].mesh, "Quad");
    EXPECT_EQ(draws[0].material, "Particle");
    EXPECT_TRUE(draws[0].transparent);
    ASSERT_EQ(draws[0].instances.size(), 10u);

    // Each quad's normal (-z) turned towards the camera.
    for (const auto& instance : draws[0].instances) {
        // A w of 0 keeps the translation out, and normalising removes the particle's size. The
        // quads are held parallel to the screen, against the camera's forward axis, rather than
        // each aimed at the camera's position.
        const Vector3 normal = glm::normalize(Vector3(instance.model * engine::Vector4(0, 0, -1, 0)));
        EXPECT_NEAR(glm::dot(normal, -camera->Forward()), 1.0f, 1e-4f);
    }
    // The place of an instance within the batch is not assumed, so the marked one is searched for.
    // The length of the model matrix's first column is its scale along x, here the size of 2.
    const bool found = std::any_of(draws[0].instances.begin(), draws[0].instances.end(), [](const auto& instance) {
        return instance.color == Vector4(0.0f, 1.0f, 0.0f, 1.0f) &&
               std::abs(glm::length(Vector3(instance.model[0])) - 2.0f) < 1e-4f;
    });
    EXPECT_TRUE(found) << "the written particle is drawn with its colour and size";

    // As small spheres they need no turning, and fading spreads alpha over the lifetime.
    a->renderShape = b->renderShape = ParticleSystem::RenderShape::Sphere;
    a->fadeOut = true;
    a->GetParticles(particles);
    for (auto& p : particles) {
        // The fade follows the share of life left: 0.5 / 2.0 gives an alpha of 0.25. System b does
        // not fade, so just the six particles of a should match.
        p.startLifetime = 2.0f;
        p.remainingLifetime = 0.5f;
    }
    a->SetParticles(particles);
    const auto& spheres = f.Frame().views.at(0).draws;
    ASSERT_FALSE(spheres.empty());
    std::size_t faded = 0;
    for (const auto& draw : spheres) {
        EXPECT_EQ(draw.mesh, "Sphere");
        for (const auto& instance : draw.instances)
            if (std::abs(instance.color.a - 0.25f) < 0.02f) ++faded;
    }
    EXPECT_EQ(faded, 6u);
}

}  // namespace

namespace {

TEST(ParticleSystemTest, ABoxSpreadsWhereParticlesStartAndStretchDrawsThemAsStreaks) {
    RenderFixture f;
    f.AddCamera({0.0f, 6.0f, -6.0f}, 45.0f);
    auto* rain = AddSystem(f, {10.0f, 5.0f, 0.0f});
    // The box is centred on the system, so half of each side is the reach: 2 in x, 0 in y and 1 in
    // z. Particles therefore start at x from 8 to 12 and exactly at y = 5.
    rain->emissionBox = Vector3(4.0f, 0.0f, 2.0f);
    rain->stretch = Vector3(0.1f, 1.0f, 1.0f);
    rain->size = 2.0f;
    rain->fadeOut = false;
    rain->Emit(200);
    float spanX = 0.0f;
    for (const auto& p : rain->Particles()) {
        EXPECT_LE(std::abs(p.position.x - 10.0f), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(p.position.z), 1.0f + 1e-5f);
        EXPECT_FLOAT_EQ(p.position.y, 5.0f);
        spanX = std::max(spanX, std::abs(p.position.x - 10.0f));
    }
    EXPECT_GT(spanX, 1.0f) << "spread over the box, not at its centre";

    const auto& draws = f.Frame().views.at(0).draws;
    ASSERT_EQ(draws.size(), 1u);
    for (const auto& instance : draws[0].instances) {
        // Stretch multiplies the size per axis: 2.0 * 0.1 = 0.2 across and 2.0 * 1.0 = 2.0 along.
        EXPECT_NEAR(glm::length(Vector3(instance.model[0])), 0.2f, 1e-4f) << "thin across";
        EXPECT_NEAR(glm::length(Vector3(instance.model[1])), 2.0f, 1e-4f) << "long along the screen's up";
    }
}

}  // namespace

namespace {

TEST(ParticleSystemTest, AMeshInsteadOfTheShapeIsTurnedByEachParticlesRotation) {
    RenderFixture f;
    f.AddCamera({0.0f, 6.0f, -6.0f}, 45.0f);
    auto* system = AddSystem(f, {0.0f, 0.0f, 0.0f});
    system->SetMesh(engine::MeshLibrary::Find("Cone"));
    system->Emit(2);
    std::vector<ParticleSystem::Particle> particles;
    system->GetParticles(particles);
    // Rotation is in degrees; a quarter turn about y carries the mesh's forward axis from +z to
    // +x. The second particle keeps the rotation it was emitted with.
    particles[0].rotation = Vector3(0.0f, 90.0f, 0.0f);
    particles[0].size = 1.0f;
    particles[1].size = 1.0f;
    system->SetParticles(particles);

    const auto& draws = f.Frame().views.at(0).draws;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].mesh, "Cone");
    std::vector<Vector3> forwards;
    // With both sizes set to 1 the transformed axis keeps unit length, so it can be compared with
    // unit vectors directly.
    for (const auto& instance : draws[0].instances) forwards.push_back(Vector3(instance.model * engine::Vector4(0, 0, 1, 0)));
    const auto near = [&](const Vector3& wanted) {
        return std::any_of(forwards.begin(), forwards.end(), [&](const Vector3& v) { return glm::distance(v, wanted) < 1e-4f; });
    };
    EXPECT_TRUE(near({1, 0, 0})) << "turned a quarter about y";
    EXPECT_TRUE(near({0, 0, 1})) << "no rotation: as authored";
}

}  // namespace
