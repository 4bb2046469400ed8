#pragma once
// Reminders over the phone's local notifications: a caller stores a reminder under a text id
// (title, body, delay, a rule that keeps it out of the night), launches it, and cancels it by the
// same id. A launch within two hours of another scheduled reminder is dropped; a launch of an id
// still scheduled does nothing until that id is cancelled, so callers cancel first.
//
// What is scheduled (id -> the platform's notification id and the launch time) is kept in
// "services/reminders.json" in the data folder, so a reminder of an earlier run can still be
// cancelled by its id and replaced; records whose launch time has passed are dropped when read.
// A missing or damaged file reads as nothing scheduled and is replaced by the next change. The
// stored reminder texts live in memory only. Main loop only; reads the given wall clock.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/loop/Clock.h"
#include "engine/services/Notifications.h"
#include "engine/storage/DataFolder.h"

namespace engine::services {

enum class TimeClamperType : int { NoClamp = 0, BeforeSafeTime = 1, AfterSafeTime = 2 };

class Reminders {
public:
    static constexpr const char* kFile = "services/reminders.json";
    static constexpr const char* kChannel = "AndroidChannel";
    static constexpr int kEarliestHour = 9;
    static constexpr int kLatestHour = 21;

    using TimePoint = std::chrono::system_clock::time_point;

    // Registers the channel "AndroidChannel" when the platform lists none.
    Reminders(INotifications& platform, const IWallClock& clock, DataFolder folder);

    // Stores the reminder under id, replacing one stored before.
    void AddNotificationData(const std::string& id, const std::string& title, const std::string& bodyText,
                             int delayInSeconds, TimeClamperType timeClamperType);
    // Schedules the stored reminder: now + delay, clamped; nothing for an unknown id, an id still
    // scheduled, or a launch within two hours of a scheduled one.
    void LaunchNotification(const std::string& notificationID);
    // Cancels the scheduled reminder of that id (the stored texts stay); nothing when none is.
    void CancelNotification(const std::string& notificationID);

    // The launch time moved out of the night (local time, UTC + utcOffsetSeconds): AfterSafeTime to
    // the next 09:00, BeforeSafeTime back to the previous 21:00; 09:00:00 and 21:00:00 are kept. A
    // clamped time before now is pushed 2,000,000,000 seconds past now, so it never fires.
    static TimePoint ClampTime(TimeClamperType type, TimePoint t, TimePoint now, int utcOffsetSeconds);

private:
    struct Stored {
        std::string title, body;
        int delay = 0;
        TimeClamperType clamp = TimeClamperType::NoClamp;
    };
    struct Scheduled {
        int platformId = 0;
        std::int64_t launch = 0;  // unix seconds, before clamping
    };

    bool AvoidTwoHours(std::int64_t launch) const;
    void Load();
    void Save();

    INotifications& platform_;
    const IWallClock& clock_;
    DataFolder folder_;
    std::map<std::string, Stored> stored_;
    std::map<std::string, Scheduled> scheduled_;
};

}  // namespace engine::services
