#pragma once
// Clocks the Application reads: a monotonic frame clock (system or manual), a wall clock for
// local date and time, and a random source. Tests inject manual ones.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;  // seconds, monotonic
};

class SystemClock final : public IClock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public IClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

// Local date and time.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;  // UTC instant
    virtual int UtcOffsetSeconds() const = 0;                         // local = UTC + offset
    virtual std::string TimeZoneName() const = 0;
    std::tm LocalTime() const;  // broken-down local date and time
};

class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    int UtcOffsetSeconds() const override;
    // The name of the zone's standard time ("AEST" in a Sydney summer too), as the login sends it.
    std::string TimeZoneName() const override;
    // The same at the instant `at`: the standard time in force around it (the nearest instant of
    // the year before it without daylight time); the name in force at `at` when there is none.
    static std::string StandardZoneName(std::time_t at);
};

class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point t = {}, int offset = 0, std::string zone = "UTC")
        : now_(t), offset_(offset), zone_(std::move(zone)) {}
    std::chrono::system_clock::time_point Now() const override { return now_; }
    int UtcOffsetSeconds() const override { return offset_; }
    std::string TimeZoneName() const override { return zone_; }
    void Set(std::chrono::system_clock::time_point t) { now_ = t; }
    void Advance(std::chrono::seconds s) { now_ += s; }

private:
    std::chrono::system_clock::time_point now_;
    int offset_;
    std::string zone_;
};

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual uint32_t Next() = 0;
    int Range(int minInclusive, int maxExclusive);     // minInclusive when the range is empty
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
};

class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(uint32_t seed = std::random_device{}()) : gen_(seed) {}
    uint32_t Next() override { return gen_(); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
