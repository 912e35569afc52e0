#pragma once
// Where the game reads the date and time of day.
//
// SystemClock reads the device, optionally shifted ahead (a run that plays as
// if the player came back later). FakeClock is set by hand (tests) or, with
// FollowFrames, advances by every frame's unscaled time: a headless run that
// plays two minutes in half a second then sees two minutes of clock pass.

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    // Called by the runtime once per frame with the frame's real seconds.
    virtual void OnFrame(double /*unscaledSeconds*/) {}
};

class SystemClock : public Clock {
public:
    explicit SystemClock(double aheadSeconds = 0.0) : aheadSeconds(aheadSeconds) {}

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

private:
    double aheadSeconds;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(DateTime utcStart = DateTime::Utc(2026, 1, 1), int localOffsetMinutes = 0);

    DateTime UtcNow() const override { return utc; }
    DateTime LocalNow() const override { return utc.ToLocal(offsetMinutes); }
    void OnFrame(double unscaledSeconds) override;

    void SetUtc(DateTime value) { utc = value.ToUtc(); }
    void SetLocalOffsetMinutes(int minutes) { offsetMinutes = minutes; }
    void Advance(double seconds) { utc = utc.AddSeconds(seconds); }
    void SetFollowFrames(bool follow) { followFrames = follow; }

private:
    DateTime utc;
    int offsetMinutes;
    bool followFrames = false;
};

}  // namespace engine
