#pragma once
// A helper character of the world: its type, level, where it stands and the
// job it is bound to.

#include <memory>

#include "engine/core/Math.h"
#include "game/core/Signal.h"

namespace canopy {

class CharacterType;
class Job;

class Character {
public:
    explicit Character(const CharacterType* type = nullptr) : Type(type) {}
    virtual ~Character() = default;

    // Binds the character again to the first current job of the world that
    // names its type.
    void Initialize();
    // Characters keep no timers of their own.
    virtual void Tick(float /*elapsedTime*/) {}
    void IncreaseLevel() { ++Level; }
    bool IsOccupied() const { return Job != nullptr; }

    Signal<canopy::Job*> JobAssignedSignal;
    Signal<> JobCompletedSignal;

    const CharacterType* Type;
    int Level = 1;
    engine::Vector3 WorldPosition{0.0f};
    engine::Quaternion Rotation{0.0f, 0.0f, 0.0f, 0.0f};
    // Not saved: Initialize restores it.
    std::shared_ptr<canopy::Job> Job;
};

}  // namespace canopy
