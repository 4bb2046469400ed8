#include "engine/loop/Clock.h"

namespace engine {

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

std::string SystemWallClock::TimeZoneName() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_zone ? local.tm_zone : "UTC";
}

int IRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    return int(minInclusive + int64_t(Next() % span));
}

float IRandom::Range(float minInclusive, float maxInclusive) {
    double u = double(Next()) / double(UINT32_MAX);
    return float(minInclusive + (maxInclusive - minInclusive) * u);
}

}  // namespace engine
