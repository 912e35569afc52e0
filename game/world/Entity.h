#pragma once
// Base of every world object the player can act on. It knows its data asset
// and announces its end.

#include <memory>

#include "game/core/Signal.h"

namespace canopy {

class EntityType;

class Entity : public std::enable_shared_from_this<Entity> {
public:
    explicit Entity(const canopy::EntityType* type = nullptr) : EntityType(type) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    virtual void Initialize() {}
    // Announces the end: the entity's view destroys itself.
    virtual void Dispose() { KilledSignal.Dispatch(); }
    virtual void Tick(float /*elapsedTime*/) {}
    // elapsedRain: the rains that passed in this tick.
    virtual void ProcessRain(int /*elapsedRain*/) {}

    const canopy::EntityType* EntityType;
    Signal<> KilledSignal;
};

}  // namespace canopy
