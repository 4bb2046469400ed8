#pragma once
// The scheduler of reminders over the phone's local notifications: a reminder under a text id is
// scheduled some seconds ahead, moved out of the night by its clamping rule, and cancelled by the
// same id. A reminder that would fire within two hours of another scheduled one is dropped, and so
// is one whose clamped time lies in the past (it could never fire).
//
// The platform is the record of what is scheduled: each reminder id maps to a stable platform id,
// so a reminder of an earlier run of the application is still seen (it counts for the two-hour
// rule and is cancelled by its id) without any file of our own. Main loop only; reads the given
// wall clock.
#include <boost/describe/enum.hpp>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/loop/Clock.h"
#include "engine/services/Notifications.h"

namespace engine::services {

enum class TimeClamperType : int { NoClamp = 0, BeforeSafeTime = 1, AfterSafeTime = 2 };
BOOST_DESCRIBE_ENUM(TimeClamperType, NoClamp, BeforeSafeTime, AfterSafeTime)

class Reminders {
public:
    static constexpr const char* kChannel = "AndroidChannel";
    static constexpr int kEarliestHour = 9;
    static constexpr int kLatestHour = 21;
    static constexpr std::int64_t kNeverSeconds = 2000000000;  // how far ClampTime pushes a time in the past

    using TimePoint = std::chrono::system_clock::time_point;

    enum class Outcome { Scheduled, AlreadyScheduled, TooClose, NeverFires, Refused };

    // Registers the channel "AndroidChannel" when the platform lists none.
    Reminders(INotifications& platform, const IWallClock& clock);

    // Schedules now + delaySeconds, clamped; nothing (and why) when the id is still scheduled, the
    // clamped time is within two hours of a scheduled reminder or in the past, or the platform refuses.
    Outcome Schedule(const std::string& id, const std::string& title, const std::string& body,
                     std::int64_t delaySeconds, TimeClamperType clamp);
    // Cancels the scheduled reminder of that id; nothing when none is.
    void Cancel(const std::string& id);
    bool IsScheduled(const std::string& id) const;
    // False when a scheduled reminder of the channel fires within two hours of fireTime (T - 2 h <=
    // fireTime < T + 2 h).
    bool AvoidTwoHours(TimePoint fireTime) const;

    // The platform id of a reminder id: the same in every run, always above 0.
    static int PlatformId(const std::string& id);

    // The launch time moved out of the night (local time, UTC + utcOffsetSeconds): AfterSafeTime to
    // the next 09:00, BeforeSafeTime back to the previous 21:00; 09:00:00 and 21:00:00 are kept. A
    // clamped time before now is pushed kNeverSeconds past now.
    static TimePoint ClampTime(TimeClamperType type, TimePoint t, TimePoint now, int utcOffsetSeconds);

private:
    INotifications& platform_;
    const IWallClock& clock_;
};

}  // namespace engine::services
