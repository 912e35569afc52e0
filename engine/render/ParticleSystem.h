#pragma once
// Emits and moves small particles and has them drawn, instanced, as
// camera-facing quads or small spheres.
//
// Particles move in the world (or, with worldSpace off, relative to the
// scene object, following it). Each frame's Update ages them by the game
// time, moves them by their velocity and the gravity, drops those whose
// lifetime ran out, then emits new ones at the emission rate while emitting.
// GetParticles / SetParticles read and write the living particles, so code
// can steer them between frames.
//
// Authored fields: {"emitting": true, "rate": 10, "lifetime": 1.5, "speed": 1,
//   "size": 0.15, "color": "#FFFFFF", "spread": 25, "gravity": [0, 0, 0],
//   "maxParticles": 256, "fadeOut": true, "worldSpace": true,
//   "shape": "Billboard" | "Sphere", "material": "Particle",
//   "box": [0, 0, 0] (new particles start anywhere in this box around the
//   object, in its axes), "stretch": [1, 1, 1] (drawn size per axis, so a
//   billboard can be a streak), "mesh": a procedural mesh's name drawn
//   instead of the shape, turned by each particle's rotation}

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Mesh;

class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        Vector4 color{1.0f};
        float size = 0.15f;
        // Seconds left; the particle goes once it reaches 0.
        float remainingLifetime = 1.0f;
        float startLifetime = 1.0f;
        // Euler degrees (z, then x, then y); turns shapes other than billboards.
        Vector3 rotation{0.0f};
    };
    enum class RenderShape { Billboard, Sphere };

    // emission
    bool playOnAwake = true;
    float emissionRate = 10.0f;  // particles a second
    float lifetime = 1.5f;
    float speed = 1.0f;
    float size = 0.15f;
    Vector4 color{1.0f};
    // Half-angle in degrees of the cone around the object's up that new particles fly in.
    float spreadAngle = 25.0f;
    Vector3 gravity{0.0f};
    std::size_t maxParticles = 256;
    Vector3 emissionBox{0.0f};

    // drawing
    RenderShape renderShape = RenderShape::Billboard;
    // Alpha falls with the lifetime left; the stored colour is untouched.
    bool fadeOut = true;
    bool worldSpace = true;
    Vector3 stretch{1.0f};

    void Play() { emitting = true; }
    // Stops emitting; the living particles go on unless cleared.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting; }
    void Clear() { particles.clear(); }
    // Emits at once, beyond the rate (the cap still holds).
    void Emit(int count);
    // Ages, moves, drops and emits as a frame of that many game seconds does.
    void Simulate(float seconds);

    std::size_t ParticleCount() const { return particles.size(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Copies the living particles into out; returns their number.
    std::size_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the living particles (at most maxParticles of them are kept).
    void SetParticles(std::span<const Particle> values);

    const Mesh& GetMesh() const;
    // A mesh drawn instead of the shape (null: the shape's own).
    void SetMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }
    // Whether particles are drawn turned by their rotation (not as billboards).
    bool UsesRotation() const { return mesh || renderShape != RenderShape::Billboard; }
    // The library's "Particle" material until one is set.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    // Where particle positions are held relative to: the identity in world space.
    Matrix4 SimulationToWorld() const;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Particle NewParticle();

    std::vector<Particle> particles;
    bool emitting = false;
    float emissionDebt = 0.0f;  // fractions of a particle carried between frames
    mutable std::shared_ptr<Material> material;
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
