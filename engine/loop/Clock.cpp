/*
 * Turns clock readings into local calendar time and zone names, and maps 32-bit random draws onto
 * ranges.
 */
#include "engine/loop/Clock.h"

namespace engine {

// The offset is added before a UTC conversion, so the host's own zone plays no part and a manual
// clock's offset is honoured.
std::tm IWallClock::LocalTime() const {
    std::time_t t = std::chrono::system_clock::to_time_t(Now()) + UtcOffsetSeconds();
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

int SystemWallClock::UtcOffsetSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff);
}

std::string SystemWallClock::TimeZoneName() const { return StandardZoneName(std::time(nullptr)); }

std::string SystemWallClock::StandardZoneName(std::time_t at) {
    tzset();
    std::tm local{};
    localtime_r(&at, &local);
    const std::string inForce = local.tm_zone ? local.tm_zone : "UTC";
    if (local.tm_isdst <= 0) return inForce;
    // Daylight time now: step back a fortnight at a time to the zone's standard time.
    constexpr std::time_t kStep = 14 * 24 * 3600;
    // Twenty-seven steps of 14 days reach back 378 days, so a full year is covered before falling
    // back to the name in force.
    for (int i = 1; i <= 27; ++i) {
        std::time_t earlier = at - i * kStep;
        std::tm then{};
        localtime_r(&earlier, &then);
        if (then.tm_isdst == 0 && then.tm_zone) return then.tm_zone;
    }
    return inForce;
}

int IRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening to 64 bits keeps the span from overflowing. For Range(2, 5) the span is 3, and a
    // draw of 7 gives 2 + 7 % 3 = 3.
    uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    return int(minInclusive + int64_t(Next() % span));
}

float IRandom::Range(float minInclusive, float maxInclusive) {
    double u = double(Next()) / double(UINT32_MAX);
    return float(minInclusive + (maxInclusive - minInclusive) * u);
}

}  // namespace engine
