#pragma once
// One operation per game event. Every part of the game reports through it.

namespace canopy {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    // Warm-up made once at start-up; sends nothing.
    virtual void Prewarm() = 0;
    // "gameInitialized": the start-up hands over to the interaction states.
    virtual void DispatchGameInitialized() = 0;
};

// Drops every report; stands in until the game starts its analytics.
class NullAnalyticsService : public IAnalyticsService {
public:
    void Initialize() override {}
    void Prewarm() override {}
    void DispatchGameInitialized() override {}
};

}  // namespace canopy
