/*
 * Supplies the time behind both clocks: SystemClock turns the system time into ticks and derives
 * local time from the shifted UTC time, while FakeClock holds a UTC value that is moved from
 * outside.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t UNIX_EPOCH_TICKS = 719162LL * 86400LL * DateTime::TICKS_PER_SECOND;

// system_clock counts from 1970, hence the added epoch; anything finer than 100 ns is cut off.
std::int64_t NowTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return UNIX_EPOCH_TICKS + since.count();
}

int LocalOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: 7200 gives 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    const DateTime now = DateTime::FromTicks(NowTicks(), DateTimeKind::Utc);
    return aheadSeconds == 0.0 ? now : now.AddSeconds(aheadSeconds);
}

DateTime SystemClock::LocalNow() const { return UtcNow().ToLocal(LocalOffsetMinutes()); }

// Converted here as in SetUtc, so utc never holds a local value.
FakeClock::FakeClock(DateTime utcStart, int localOffsetMinutes)
    : utc(utcStart.ToUtc()), offsetMinutes(localOffsetMinutes) {}

void FakeClock::OnFrame(double unscaledSeconds) {
    if (followFrames) Advance(unscaledSeconds);
}

}  // namespace engine
