/*
 * Keeps a capped list of live particles and steps it by the game's frame time. Update calls
 * Simulate, which moves and drops particles and then passes the whole number now due to Emit; Emit
 * fills the list through NewParticle until the cap is reached. `worldSpace` decides the frame the
 * positions are in, so NewParticle and SimulationToWorld have to agree on it. The component is
 * registered with the render system only between OnEnable and OnDisable.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    // Drops the carried fraction, so a later Play starts counting from zero.
    emissionDebt = 0.0f;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // At the cap the rest of the request is dropped, and a negative count emits nothing.
    for (int i = 0; i < count && particles.size() < maxParticles; ++i) particles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    Random& random = GetRuntime().GetRandom();
    // A direction in the cone around up, even over the cone's cap.
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Cap area is proportional to the cosine's range, so a uniform cosine spreads directions
    // evenly where a uniform angle would crowd them at the axis. A spread of 25 draws from about
    // 0.906 to 1; 180 draws from -1 to 1, the whole sphere.
    const float cosTheta = random.Range(cosSpread, 1.0f);
    // Rounding can push the difference just below zero, and the square root would then give NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    Vector3 direction(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    // Drawn only for a box, so point emitters take the draws they always took.
    const Vector3 half = glm::abs(emissionBox) * 0.5f;
    Vector3 offset(0.0f);
    if (half != Vector3(0.0f))
        offset = Vector3(random.Range(-half.x, half.x), random.Range(-half.y, half.y), random.Range(-half.z, half.z));

    Particle particle;
    particle.position = offset;
    // In world space the object's position and rotation are applied once, at birth, so later
    // movement leaves the particle behind. Otherwise SimulationToWorld supplies the transform.
    if (worldSpace) {
        const SceneObject& owner = GetSceneObject();
        particle.position = owner.WorldPosition() + owner.WorldRotation() * offset;
        direction = owner.WorldRotation() * direction;
    }
    particle.velocity = direction * speed;
    particle.color = color;
    particle.size = size;
    // The floor of a millisecond keeps startLifetime above zero, so remaining over start is a
    // finite ratio.
    particle.startLifetime = particle.remainingLifetime = std::max(lifetime, 1e-3f);
    return particle;
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    for (Particle& p : particles) {
        p.remainingLifetime -= seconds;
        // Velocity changes before position, so gravity acts within the same step: from rest, -10
        // over 0.1 s gives velocity -1 and a move of -0.1.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Dropping comes before emitting, so the places freed under the cap can be refilled in the
    // same step.
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    if (!emitting || emissionRate <= 0.0f) return;
    // At rate 10 and 0.016 s a step adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    // What is due is subtracted even if the cap blocks it, so no backlog builds up.
    emissionDebt += emissionRate * seconds;
    const auto due = static_cast<int>(emissionDebt);
    emissionDebt -= static_cast<float>(due);
    Emit(due);
}

std::size_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles.begin(), particles.end());
    return out.size();
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    const std::size_t kept = std::min(values.size(), maxParticles);
    particles.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kept));
}

const Mesh& ParticleSystem::GetMesh() const {
    if (mesh) return *mesh;
    return *MeshLibrary::Get(renderShape == RenderShape::Sphere ? PrimitiveShape::Sphere : PrimitiveShape::Quad);
}

const std::shared_ptr<Material>& ParticleSystem::GetMaterial() const {
    // Looked up on first use and cached, which is why the member is mutable.
    if (!material) material = GetRuntime().Rendering().Materials().Get(MaterialLibrary::PARTICLE);
    return material;
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    if (worldSpace) return Matrix4(1.0f);
    return GetSceneObject().LocalToWorld();
}

void ParticleSystem::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "emitting", playOnAwake);
    context.Read(fields, "rate", emissionRate);
    context.Read(fields, "lifetime", lifetime);
    context.Read(fields, "speed", speed);
    context.Read(fields, "size", size);
    context.ReadColor(fields, "color", color);
    context.Read(fields, "spread", spreadAngle);
    context.Read(fields, "gravity", gravity);
    // Read through a signed int so that a negative value can be reported; it then becomes a cap of
    // 0.
    int cap = static_cast<int>(maxParticles);
    context.Read(fields, "maxParticles", cap);
    if (cap < 0) context.Error("maxParticles", "expected 0 or more");
    maxParticles = static_cast<std::size_t>(std::max(cap, 0));
    context.Read(fields, "fadeOut", fadeOut);
    context.Read(fields, "worldSpace", worldSpace);
    context.Read(fields, "box", emissionBox);
    context.Read(fields, "stretch", stretch);
    std::string text;
    if (context.Read(fields, "shape", text)) {
        if (text == "Billboard")
            renderShape = RenderShape::Billboard;
        else if (text == "Sphere")
            renderShape = RenderShape::Sphere;
        else
            context.Error("shape", "expected Billboard or Sphere, not '" + text + "'");
    }
    // `text` may still hold the shape's name here, so Read's result has to be tested first. An
    // unknown mesh leaves the pointer null, and GetMesh falls back to the shape.
    if (context.Read(fields, "mesh", text) && !text.empty()) {
        mesh = MeshLibrary::Find(text);
        if (!mesh) context.Error("mesh", "no mesh named '" + text + "'");
    }
    if (context.Read(fields, "material", text) && !text.empty())
        material = GetRuntime().Rendering().Materials().Get(text);
}

void ParticleSystem::Awake() {
    if (playOnAwake) emitting = true;
}

void ParticleSystem::OnEnable() { GetRuntime().Rendering().Add(*this); }
void ParticleSystem::OnDisable() { GetRuntime().Rendering().Remove(*this); }

void ParticleSystem::Update() { Simulate(GetRuntime().Time().DeltaTime()); }

}  // namespace engine
